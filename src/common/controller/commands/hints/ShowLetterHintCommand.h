#pragma once

#include "common/events/HintEvents.h"
#include "common/model/LevelModel.h"
#include "common/model/MemCacheModel.h"
#include "platform/bus/Command.h"

namespace tavik {

/// Reveals the letter of one empty box for good.
class ShowLetterHintCommand : public Command<ShowLetterHintEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    LevelModel& levelModel = inject<LevelModel>();
    MemCacheModel& inMemoryState = inject<MemCacheModel>();
};

} // namespace tavik
