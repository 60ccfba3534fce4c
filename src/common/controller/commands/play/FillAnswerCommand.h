#pragma once

#include "common/events/PlayEvents.h"
#include "common/model/LevelModel.h"
#include "platform/bus/Command.h"

namespace tavik {

/// Puts the tapped pool letter into the leftmost empty box.
class FillAnswerCommand : public Command<LetterOptionsEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    LevelModel& levelModel = inject<LevelModel>();
};

} // namespace tavik
