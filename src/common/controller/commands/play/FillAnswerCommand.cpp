/*
 * Moves a letter from the pool to the answer row and stores a link between the two places, which
 * UpdateAnswerCommand uses to undo the move.
 */
#include "common/controller/commands/play/FillAnswerCommand.h"

#include "vos/ConfigVO.h"

namespace tavik {

void FillAnswerCommand::execute() {
    const auto box = static_cast<int>(levelModel.answer.indexOf(ConfigVO::BLANK));
    if (box < 0)
        return;
    levelModel.updateAnswerSpaceAt(box, levelModel.getOptionsCharAt(event.index));
    levelModel.setKeypadIndexOfTextBoxAt(box, event.index);
    // Blanked only now, because the letter is read from this position above.
    levelModel.updateOptionsAt(event.index, ConfigVO::BLANK);
}

} // namespace tavik
