/*
 * Serves two separate requests, chosen by event type: a click leads to a connection check whose
 * result is dispatched either way, and a points check turns the reply into hints.
 */
#include "common/controller/commands/services/OfferwallCommand.h"

namespace tavik {

void OfferwallCommand::execute() {
    if (event.type == OfferwallEvent::DISPLAY_OFFERWALL_CLICKED)
        internetManagementService.checkInternetConnectivity(
            holdFor(&OfferwallCommand::onConnectionCheckReply));
    else if (event.type == OfferwallEvent::CHECK_EARNED_POINTS)
        offerwallService.getEarnedTapPoints(holdFor(&OfferwallCommand::onHintsEarned));
}

void OfferwallCommand::onConnectionCheckReply(bool available) {
    dispatch(InternetManagementEvent{available ? InternetManagementEvent::INTERNET_CONNECTION_SUCCESS
                                               : InternetManagementEvent::INTERNET_CONNECTION_FAILED});
}

void OfferwallCommand::onHintsEarned(double amount) {
    // Memory takes the hints before HINTS_UPDATED goes out; the event carries the amount just
    // earned, not the total.
    inMemoryState.earnHints(amount);
    dispatch(OfferwallEvent{OfferwallEvent::HINTS_UPDATED, amount});
}

} // namespace tavik
