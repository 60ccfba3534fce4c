#pragma once

#include "common/events/HintEvents.h"
#include "common/model/LevelModel.h"
#include "common/model/MemCacheModel.h"
#include "platform/bus/Command.h"

namespace tavik {

/// Says whether the player can pay for a kind of hint, or has bought it already. It charges nothing.
class ValidateMinimumHintsCommand : public Command<ValidateHintRequirementEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    LevelModel& levelModel = inject<LevelModel>();
    MemCacheModel& inMemoryState = inject<MemCacheModel>();
};

} // namespace tavik
