#pragma once

#include "common/events/ProgressEvents.h"
#include "common/model/MemCacheModel.h"
#include "common/services/PendingSaves.h"
#include "platform/bus/Command.h"

namespace tavik {

/// Reads and saves the player's settings, and resets all progress.
class SettingsCommand : public Command<SettingsEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    void resetGameData();

    PendingSaves& pendingSaves = inject<PendingSaves>();
    MemCacheModel& inMemoryState = inject<MemCacheModel>();
};

} // namespace tavik
