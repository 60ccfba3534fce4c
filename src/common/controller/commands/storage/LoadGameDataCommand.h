#pragma once

#include "common/events/ProgressEvents.h"
#include "common/model/LevelPacksModel.h"
#include "common/model/MemCacheModel.h"
#include "common/services/FileSystemService.h"
#include "common/utilities/SavedJsonParser.h"
#include "platform/bus/Command.h"

namespace tavik {

/// Reads the two saved files into memory, mending what can be mended.
class LoadGameDataCommand : public Command<GameEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    LevelIndex loadIndex();

    FileSystemService& fileSystem = inject<FileSystemService>();
    SavedJsonParser& jsonParser = inject<SavedJsonParser>();
    LevelPacksModel& levelPacksModel = inject<LevelPacksModel>();
    MemCacheModel& inMemoryState = inject<MemCacheModel>();
};

} // namespace tavik
