#include "common/controller/commands/storage/UpdateGameDataCommand.h"

namespace tavik {

void UpdateGameDataCommand::execute() {
    encoder.initializeGameDataState(inMemoryState.fetchGameDataState());
    const auto& [type, pack, level, content] = event;
    if (type == StatusEvent::COMPLETION_STATUS_UPDATED)
        inMemoryState.setCompletionStatus(encoder.updateAndGetEncodedCompletionStatus(pack, level, content));
    else if (type == StatusEvent::CLUE_ONE_STATUS_UPDATED)
        inMemoryState.setClueOneStatus(encoder.updateAndGetEncodedClueOneStatus(pack, level, content));
    else if (type == StatusEvent::CLUE_TWO_STATUS_UPDATED)
        inMemoryState.setClueTwoStatus(encoder.updateAndGetEncodedClueTwoStatus(pack, level, content));
    else if (type == StatusEvent::OPTION_STATE_UPDATED)
        inMemoryState.setOptionsState(encoder.updateAndGetEncodedOptionsState(pack, level, content));
    else if (type == StatusEvent::RENDER_STRING_UPDATED)
        inMemoryState.setRenderString(encoder.updateAndGetEncodedRenderString(pack, level, content));
}

} // namespace tavik
