#pragma once

#include "common/events/PlayEvents.h"
#include "common/model/LevelModel.h"
#include "common/model/MemCacheModel.h"
#include "platform/bus/Command.h"

namespace tavik {

/// Judges a full answer row: right, almost right or wrong.
class ValidateAnswerCommand : public Command<AnswerEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    int countWrongLetters() const;

    LevelModel& levelModel = inject<LevelModel>();
    MemCacheModel& inMemoryState = inject<MemCacheModel>();
};

} // namespace tavik
