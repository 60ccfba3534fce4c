#pragma once

#include "common/events/ServiceEvents.h"
#include "common/model/MemCacheModel.h"
#include "common/services/InternetManagementService.h"
#include "common/services/OfferwallService.h"
#include "platform/bus/Command.h"

namespace tavik {

/// Checks the connection before the offerwall opens, or turns its earned points into hints.
class OfferwallCommand : public Command<OfferwallEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    void onConnectionCheckReply(bool available);
    void onHintsEarned(double amount);

    InternetManagementService& internetManagementService = inject<InternetManagementService>();
    OfferwallService& offerwallService = inject<OfferwallService>();
    MemCacheModel& inMemoryState = inject<MemCacheModel>();
};

} // namespace tavik
