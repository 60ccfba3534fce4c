#pragma once

#include "common/events/ServiceEvents.h"
#include "common/services/FacebookService.h"
#include "common/services/InternetManagementService.h"
#include "platform/bus/Command.h"
#include "platform/outside/OutsideServices.h"

namespace tavik {

/// Gets the player signed in to Facebook, so that the screen can present the game's page.
class FbLikeCommand : public Command<FbLikeEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    void onConnectionCheckReply(bool available);
    void likeOnFacebook();

    InternetManagementService& internetManagementService = inject<InternetManagementService>();
    FacebookService& facebookService = inject<FacebookService>();
    OutsideServices& outside = inject<OutsideServices>();
};

} // namespace tavik
