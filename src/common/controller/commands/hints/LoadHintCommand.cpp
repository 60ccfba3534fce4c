/*
 * Answers a request for the hint counter with its present value.
 */
#include "common/controller/commands/hints/LoadHintCommand.h"

namespace tavik {

void LoadHintCommand::execute() {
    dispatch(HintEvent{HintEvent::LOAD_COMPLETED, inMemoryState.hints()});
}

} // namespace tavik
