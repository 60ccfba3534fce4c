/*
 * Declares the command that prepares a level in three steps which depend on their order: content,
 * saved progress, letter layout.
 */
#pragma once

#include "common/events/PlayEvents.h"
#include "common/model/LevelModel.h"
#include "common/model/LevelPacksModel.h"
#include "common/model/MemCacheModel.h"
#include "common/utilities/GameDataDecoder.h"
#include "platform/bus/Command.h"

namespace tavik {

/// Fills the level model from the active pack and the saved record.
class LoadLevelCommand : public Command<LevelLoadEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    void readContent();
    void readProgress();
    void layOutLetters();

    LevelModel& levelModel = inject<LevelModel>();
    LevelPacksModel& levelPacksModel = inject<LevelPacksModel>();
    MemCacheModel& inMemoryState = inject<MemCacheModel>();
    // Built from the record as it stands when the command is constructed. It must stay below
    // inMemoryState, because members are initialised in the order of their declaration.
    const GameDataDecoder decoder{inMemoryState.fetchGameDataState()};
};

} // namespace tavik
