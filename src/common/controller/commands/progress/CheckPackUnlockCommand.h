#pragma once

#include "common/events/PlayEvents.h"
#include "common/model/LevelPacksModel.h"
#include "common/model/MemCacheModel.h"
#include "common/utilities/GameDataDecoder.h"
#include "platform/bus/Command.h"

namespace tavik {

/// Announces and rewards the pack whose threshold the last solve has just reached.
class CheckPackUnlockCommand : public Command<AnswerEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    LevelPacksModel& levelPacksModel = inject<LevelPacksModel>();
    MemCacheModel& inMemoryState = inject<MemCacheModel>();
    const GameDataDecoder decoder{inMemoryState.fetchGameDataState()};
};

} // namespace tavik
