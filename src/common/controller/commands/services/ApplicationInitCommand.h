#pragma once

#include "common/events/ServiceEvents.h"
#include "common/model/ApplicationModel.h"
#include "platform/bus/Command.h"
#include "platform/outside/OutsideServices.h"

namespace tavik {

/// Starts an outside service at its first request. One that is not supported is not asked about again.
class ApplicationInitCommand : public Command<ApplicationInitEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    void initializeGameCentre();
    void initializeRateBox();
    void initializeSocialCentre();
    void initializeFacebook();

    ApplicationModel& applicationModel = inject<ApplicationModel>();
    OutsideServices& outside = inject<OutsideServices>();
};

} // namespace tavik
