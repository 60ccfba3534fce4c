#pragma once

#include "common/events/ProgressEvents.h"
#include "common/model/LevelPacksModel.h"
#include "common/model/MemCacheModel.h"
#include "common/services/FileSystemService.h"
#include "common/services/PendingSaves.h"
#include "common/utilities/GameDataEncoder.h"
#include "common/utilities/SavedJsonParser.h"
#include "common/utilities/SavedXmlParser.h"
#include "platform/bus/Command.h"
#include "platform/bus/Context.h"
#include "platform/runtime/Runtime.h"

namespace tavik {

/// Decides whether to load the saved record, convert the older progress file or start afresh.
class LoadGameCommand : public Command<GameEvent> {
public:
    using Command::Command;
    LoadGameCommand(Injector& injector, const ContextEvent& startupComplete);
    void execute() override;

private:
    void startAfresh();
    void convertOlderFile();
    bool isSaved(const GameDataVO& record) const;
    /// Holds whatever progress the XML parser holds, which is none until it is given a file.
    GameDataVO buildRecord();
    LevelStatusVO statusOf(const QString& packName, const QString& answer) const;

    FileSystemService& fileSystem = inject<FileSystemService>();
    PendingSaves& pendingSaves = inject<PendingSaves>();
    LevelPacksModel& levelPacksModel = inject<LevelPacksModel>();
    GameDataEncoder& encoder = inject<GameDataEncoder>();
    SavedXmlParser& xmlParser = inject<SavedXmlParser>();
    SavedJsonParser& jsonParser = inject<SavedJsonParser>();
    MemCacheModel& inMemoryState = inject<MemCacheModel>();
    Runtime& runtime = inject<Runtime>();
};

} // namespace tavik
