/*
 * Runs a connection check, a sign-in and a POINTS_REQUEST as a chain of held callbacks, so the
 * request goes out only after the sign-in replies; a failed check ends the chain with
 * INTERNET_CONNECTION_FAILED.
 */
#include "common/controller/commands/services/LeaderBoardCommand.h"

namespace tavik {

void LeaderBoardCommand::execute() {
    internetManagementService.checkInternetConnectivity(holdFor(&LeaderBoardCommand::onConnectionCheckReply));
}

void LeaderBoardCommand::onConnectionCheckReply(bool available) {
    if (available)
        leaderBoardService.authenticate(holdFor(&LeaderBoardCommand::onLeaderBoardSignedIn));
    else
        dispatch(InternetManagementEvent{InternetManagementEvent::INTERNET_CONNECTION_FAILED});
}

void LeaderBoardCommand::onLeaderBoardSignedIn() {
    dispatch(StatsEvent{StatsEvent::POINTS_REQUEST});
}

} // namespace tavik
