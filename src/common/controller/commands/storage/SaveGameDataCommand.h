#pragma once

#include "common/events/ProgressEvents.h"
#include "common/model/MemCacheModel.h"
#include "common/services/FileSystemService.h"
#include "common/utilities/SavedJsonParser.h"
#include "platform/bus/Command.h"

namespace tavik {

/// Writes the status file. A newly made record also gets its index file and takes its place in memory.
class SaveGameDataCommand : public Command<GameEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    FileSystemService& fileSystem = inject<FileSystemService>();
    SavedJsonParser& jsonParser = inject<SavedJsonParser>();
    MemCacheModel& inMemoryState = inject<MemCacheModel>();
};

} // namespace tavik
