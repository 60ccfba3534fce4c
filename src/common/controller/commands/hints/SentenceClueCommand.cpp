/*
 * Sells a clue sentence and sends its text, treating any index other than the first clue's as the
 * second clue.
 */
#include "common/controller/commands/hints/SentenceClueCommand.h"

#include "vos/ConfigVO.h"

namespace tavik {

void SentenceClueCommand::execute() {
    const bool isFirst = event.index == ConfigVO::SHOW_CLUE_ONE_HINT_INDEX;
    // The status flag prevents a second charge, so it is set together with the payment. A clue
    // already bought skips both branches and is simply sent again.
    if (isFirst && !levelModel.clueOneStatus) {
        inMemoryState.spendHints(ConfigVO::HINTS_REQUIRED[ConfigVO::SHOW_CLUE_ONE_HINT_INDEX]);
        levelModel.updateClueOneStatus(true);
    } else if (!isFirst && !levelModel.clueTwoStatus) {
        inMemoryState.spendHints(ConfigVO::HINTS_REQUIRED[ConfigVO::SHOW_CLUE_TWO_HINT_INDEX]);
        levelModel.updateClueTwoStatus(true);
    }
    dispatch(SentenceClueEvent{SentenceClueEvent::COMPLETED, event.index,
                               isFirst ? levelModel.clueOne : levelModel.clueTwo});
}

} // namespace tavik
