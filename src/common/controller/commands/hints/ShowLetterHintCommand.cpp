/*
 * Marks the chosen box as revealed, charges the price of a letter and reports that the hint is
 * done.
 */
#include "common/controller/commands/hints/ShowLetterHintCommand.h"

#include "vos/ConfigVO.h"

namespace tavik {

void ShowLetterHintCommand::execute() {
    levelModel.markRenderStringAt(event.index);
    inMemoryState.spendHints(ConfigVO::HINTS_REQUIRED[ConfigVO::SHOW_LETTER_HINT_INDEX]);
    dispatch(ShowLetterHintEvent{ShowLetterHintEvent::COMPLETED});
}

} // namespace tavik
