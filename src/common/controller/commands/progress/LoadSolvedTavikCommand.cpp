/*
 * Answers a request for the solved count from the saved record.
 */
#include "common/controller/commands/progress/LoadSolvedTavikCommand.h"

namespace tavik {

void LoadSolvedTavikCommand::execute() {
    dispatch(SolvedTavikEvent{SolvedTavikEvent::LOAD_COMPLETED, decoder.getCompletedLevels()});
}

} // namespace tavik
