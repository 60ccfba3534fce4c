#pragma once

#include "common/events/ProgressEvents.h"
#include "common/model/LevelPacksModel.h"
#include "common/model/MemCacheModel.h"
#include "common/utilities/GameDataDecoder.h"
#include "platform/bus/Command.h"

namespace tavik {

/// Builds the rows of the pack list. The slots without content are listed only while a pack is locked.
class LoadLevelPacksCommand : public Command<LevelPacksLoadEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    PackSummaryVO summarise(int packIndex);

    LevelPacksModel& levelPacksModel = inject<LevelPacksModel>();
    MemCacheModel& inMemoryState = inject<MemCacheModel>();
    const GameDataDecoder decoder{inMemoryState.fetchGameDataState()};
};

} // namespace tavik
