#pragma once

#include "common/events/HintEvents.h"
#include "common/model/LevelModel.h"
#include "common/model/MemCacheModel.h"
#include "platform/bus/Command.h"

namespace tavik {

/// Hands out a clue sentence, charging for it the first time on each level.
class SentenceClueCommand : public Command<SentenceClueEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    LevelModel& levelModel = inject<LevelModel>();
    MemCacheModel& inMemoryState = inject<MemCacheModel>();
};

} // namespace tavik
