#pragma once

#include "common/events/ProgressEvents.h"
#include "common/model/MemCacheModel.h"
#include "common/services/PendingSaves.h"
#include "common/utilities/SavedJsonParser.h"
#include "platform/bus/Command.h"

namespace tavik {

/// Saves the status file. A newly made record also gets its index file and takes its place in memory.
class SaveGameDataCommand : public Command<GameEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    PendingSaves& pendingSaves = inject<PendingSaves>();
    SavedJsonParser& jsonParser = inject<SavedJsonParser>();
    MemCacheModel& inMemoryState = inject<MemCacheModel>();
};

} // namespace tavik
