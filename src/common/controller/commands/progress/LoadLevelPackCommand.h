#pragma once

#include "common/events/ProgressEvents.h"
#include "common/model/LevelPacksModel.h"
#include "common/model/MemCacheModel.h"
#include "common/utilities/GameDataDecoder.h"
#include "platform/bus/Command.h"

namespace tavik {

/// Makes a pack the active one and builds the tiles of its level grid.
class LoadLevelPackCommand : public Command<LevelPackLoadEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    LevelPacksModel& levelPacksModel = inject<LevelPacksModel>();
    MemCacheModel& inMemoryState = inject<MemCacheModel>();
    const GameDataDecoder decoder{inMemoryState.fetchGameDataState()};
};

} // namespace tavik
