/*
 * Undoes FillAnswerCommand for one box, following the stored link back to the pool. Revealed and
 * unlinked boxes are left alone.
 */
#include "common/controller/commands/play/UpdateAnswerCommand.h"

#include "vos/ConfigVO.h"

namespace tavik {

void UpdateAnswerCommand::execute() {
    const int box = event.index;
    const int poolPosition = levelModel.getKeypadIndexOfTextBoxAt(box);
    if (levelModel.isRevealed(box) || poolPosition == LevelModel::NOT_LINKED)
        return;
    // This has to happen before the box is blanked and unlinked, since the letter is read from the
    // box.
    levelModel.updateOptionsAt(poolPosition, levelModel.getAnswerSpaceCharAt(box));
    levelModel.setKeypadIndexOfTextBoxAt(box, LevelModel::NOT_LINKED);
    levelModel.updateAnswerSpaceAt(box, ConfigVO::BLANK);
}

} // namespace tavik
