#pragma once

#include "common/events/HintEvents.h"
#include "common/model/LevelModel.h"
#include "common/model/MemCacheModel.h"
#include "platform/bus/Command.h"

namespace tavik {

/// Writes the solution into the boxes and solves the level, without counting a guess.
class CompleteAnswerHintCommand : public Command<CompleteAnswerHintEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    LevelModel& levelModel = inject<LevelModel>();
    MemCacheModel& inMemoryState = inject<MemCacheModel>();
};

} // namespace tavik
