/*
 * Declares a command that changes nothing: it takes the hint count from the injected memory model
 * and sends it back as an event.
 */
#pragma once

#include "common/events/HintEvents.h"
#include "common/model/MemCacheModel.h"
#include "platform/bus/Command.h"

namespace tavik {

/// Reports the hint counter.
class LoadHintCommand : public Command<HintEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    MemCacheModel& inMemoryState = inject<MemCacheModel>();
};

} // namespace tavik
