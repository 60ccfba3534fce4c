/*
 * Declares a command whose private methods are the steps of one chain: the connection reply leads
 * to the button's action, which is either a login or a tweet.
 */
#pragma once

#include "common/events/ServiceEvents.h"
#include "common/model/LevelModel.h"
#include "common/services/FacebookService.h"
#include "common/services/InternetManagementService.h"
#include "platform/bus/Command.h"
#include "platform/outside/OutsideServices.h"

namespace tavik {

/// Asks friends for help by sharing the level's picture. It costs nothing.
class SocialHelpHintCommand : public Command<SocialHelpHintEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    // False reports the failed connection, and the button is then never looked at.
    void onConnectionCheckReply(bool available);
    void initiateSocialHintHelp();
    void onLoggedIn();
    void postOnTwitter();

    // Supplies the pack and level index that pick the picture to share.
    LevelModel& levelModel = inject<LevelModel>();
    InternetManagementService& internetManagementService = inject<InternetManagementService>();
    FacebookService& facebookService = inject<FacebookService>();
    OutsideServices& outside = inject<OutsideServices>();
};

} // namespace tavik
