#pragma once

#include "common/events/PlayEvents.h"
#include "common/model/MemCacheModel.h"
#include "common/utilities/GameDataEncoder.h"
#include "platform/bus/Command.h"

namespace tavik {

/// Writes one level's change into the saved record.
class UpdateGameDataCommand : public Command<StatusEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    MemCacheModel& inMemoryState = inject<MemCacheModel>();
};

} // namespace tavik
