/*
 * Declares a command that only reads: it counts the solved levels through a decoder over the saved
 * record.
 */
#pragma once

#include "common/events/ProgressEvents.h"
#include "common/model/MemCacheModel.h"
#include "common/utilities/GameDataDecoder.h"
#include "platform/bus/Command.h"

namespace tavik {

/// Reports the number of solved levels.
class LoadSolvedTavikCommand : public Command<SolvedTavikEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    MemCacheModel& inMemoryState = inject<MemCacheModel>();
    // Its initialiser uses inMemoryState, which must therefore be declared before it.
    const GameDataDecoder decoder{inMemoryState.fetchGameDataState()};
};

} // namespace tavik
