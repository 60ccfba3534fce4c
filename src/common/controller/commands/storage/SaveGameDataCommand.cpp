#include "common/controller/commands/storage/SaveGameDataCommand.h"

#include "vos/ConfigVO.h"

namespace tavik {

void SaveGameDataCommand::execute() {
    const auto& record = std::get<GameDataVO>(event.content);
    // A new record's index goes first: a start that finds the index alone makes the record anew.
    if (event.type == GameEvent::GAME_DATA_CREATED)
        pendingSaves.save(ConfigVO::GAMEDATA_INDEX_FILE, jsonParser.formLevelsMapping(record.indexMap));
    pendingSaves.save(ConfigVO::GAMEDATA_FILE, jsonParser.formLevelsStatus(record));
    if (event.type == GameEvent::GAME_DATA_CREATED)
        inMemoryState.initializeGameDataState(record);
}

} // namespace tavik
