#pragma once

#include "common/events/PlayEvents.h"
#include "common/model/LevelModel.h"
#include "platform/bus/Command.h"

namespace tavik {

/// Gives the letter of the tapped box back to the pool position it came from.
class UpdateAnswerCommand : public Command<LetterSelectionsEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    LevelModel& levelModel = inject<LevelModel>();
};

} // namespace tavik
