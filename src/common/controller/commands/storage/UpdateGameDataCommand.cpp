/*
 * Encodes one level's change against the record in memory, then stores only the progress field
 * that the event type selects.
 */
#include "common/controller/commands/storage/UpdateGameDataCommand.h"

namespace tavik {

void UpdateGameDataCommand::execute() {
    const GameDataEncoder encoder(inMemoryState.fetchGameDataState());
    const ProgressField& field = progressFieldChangedBy(event.type);
    inMemoryState.setProgress(
        field.field, encoder.updateAndGetEncoded(field, event.packName, event.levelName, event.content));
}

} // namespace tavik
