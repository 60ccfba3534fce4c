/*
 * Hands the hint count, credit receipt and made-afresh flag from memory to the offerwall, if there
 * is one.
 */
#include "common/controller/commands/services/SettleEarnedPointsCommand.h"

namespace tavik {

void SettleEarnedPointsCommand::execute() {
    if (outside.offerwall)
        outside.offerwall->noteSavedCredit(inMemoryState.hints(), inMemoryState.creditReceipt(),
                                           inMemoryState.isMadeAfresh());
}

} // namespace tavik
