#pragma once

#include "common/events/ServiceEvents.h"
#include "common/services/InternetManagementService.h"
#include "common/services/LeaderBoardService.h"
#include "platform/bus/Command.h"

namespace tavik {

/// Checks the connection, signs the player in and asks for the score to be submitted.
class LeaderBoardCommand : public Command<LeaderboardEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    void onConnectionCheckReply(bool available);
    void onLeaderBoardSignedIn();

    InternetManagementService& internetManagementService = inject<InternetManagementService>();
    LeaderBoardService& leaderBoardService = inject<LeaderBoardService>();
};

} // namespace tavik
