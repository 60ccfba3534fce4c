/*
 * Solves the level on the player's behalf: it copies the solution into the answer row, marks the
 * level complete, settles the hints and reports the result.
 */
#include "common/controller/commands/hints/CompleteAnswerHintCommand.h"

#include "vos/ConfigVO.h"

namespace tavik {

void CompleteAnswerHintCommand::execute() {
    for (int position = 0; position < levelModel.answerSize(); ++position) {
        levelModel.updateAnswerSpaceAt(position, levelModel.solution.at(position), /*isHintChange=*/false,
                                       /*validate=*/false);
    }
    levelModel.updateCompletionStatus(true);
    inMemoryState.spendHints(ConfigVO::HINTS_REQUIRED[ConfigVO::COMPLETE_ANSWER_HINTS_INDEX],
                             ConfigVO::BONUS_HINT);
    // The hints are settled first, so the count in the completion event below is the balance after
    // the purchase.
    dispatch(levelModel.correctAnswerEvent(inMemoryState.vibrationState()));
    dispatch(CompleteAnswerHintEvent{CompleteAnswerHintEvent::COMPLETED, inMemoryState.hints(),
                                     levelModel.difficulty});
}

} // namespace tavik
