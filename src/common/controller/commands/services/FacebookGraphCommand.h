#pragma once

#include "common/events/ServiceEvents.h"
#include "common/model/LevelModel.h"
#include "platform/bus/Command.h"
#include "platform/outside/OutsideServices.h"

namespace tavik {

/// Opens the share dialog for the level in play.
class FacebookGraphCommand : public Command<FacebookLoginEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    void postOnFbWall();

    LevelModel& levelModel = inject<LevelModel>();
    OutsideServices& outside = inject<OutsideServices>();
};

} // namespace tavik
