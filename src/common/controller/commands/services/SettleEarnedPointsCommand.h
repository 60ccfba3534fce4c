#pragma once

#include "common/model/MemCacheModel.h"
#include "platform/bus/Command.h"
#include "platform/bus/Context.h"
#include "platform/outside/OutsideServices.h"

namespace tavik {

/// Tells the offerwall, once the start has loaded the record, what the record says of the last credit, so
/// that a credit that an earlier run began is finished or undone before anything else is saved.
class SettleEarnedPointsCommand : public Command<ContextEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    OutsideServices& outside = inject<OutsideServices>();
    MemCacheModel& inMemoryState = inject<MemCacheModel>();
};

} // namespace tavik
