#include "common/controller/commands/play/UpdateAnswerCommand.h"

#include "vos/ConfigVO.h"

namespace tavik {

void UpdateAnswerCommand::execute() {
    const int box = event.index;
    const int poolPosition = levelModel.letterIndexMap.at(box);
    if (levelModel.isRevealed(box) || poolPosition == LevelModel::NOT_LINKED)
        return;
    levelModel.updateOptionsAt(poolPosition, levelModel.answer.at(box));
    levelModel.letterIndexMap[box] = LevelModel::NOT_LINKED;
    levelModel.updateAnswerSpaceAt(box, ConfigVO::BLANK);
}

} // namespace tavik
