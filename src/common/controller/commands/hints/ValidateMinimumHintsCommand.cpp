/*
 * Compares the hint balance with the price of one kind of hint and sends the verdict back with the
 * caller's own callerCheck value.
 */
#include "common/controller/commands/hints/ValidateMinimumHintsCommand.h"

#include "vos/ConfigVO.h"

namespace tavik {

void ValidateMinimumHintsCommand::execute() {
    const int kind = event.index;
    const bool isBought = (kind == ConfigVO::SHOW_CLUE_ONE_HINT_INDEX && levelModel.clueOneStatus) ||
                          (kind == ConfigVO::SHOW_CLUE_TWO_HINT_INDEX && levelModel.clueTwoStatus);
    // The price lookup below runs only if this holds, so a kind outside 0 to TOTAL_HINTS - 1 is
    // answered with false instead of indexing outside the range.
    const bool isKind = kind >= 0 && kind < ConfigVO::TOTAL_HINTS;
    dispatch(ValidateHintRequirementEvent{
        .type = ValidateHintRequirementEvent::COMPLETED,
        .index = kind,
        .isMinHintAvailable = isKind && inMemoryState.hints() >= ConfigVO::HINTS_REQUIRED[kind],
        .callerCheck = event.callerCheck,
        .metaInformation = isBought ? "true" : QString(),
    });
}

} // namespace tavik
