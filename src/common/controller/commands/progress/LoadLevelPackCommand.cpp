/*
 * Makes the requested pack active, unless the index is -1, and turns its levels into grid tiles
 * with their saved completion state.
 */
#include "common/controller/commands/progress/LoadLevelPackCommand.h"

namespace tavik {

void LoadLevelPackCommand::execute() {
    if (event.packIndex != -1)
        levelPacksModel.activePackId = event.packIndex;
    const int packIndex = levelPacksModel.activePackId;

    std::vector<LevelSummaryVO> tiles;
    for (const LevelRecord& level : levelPacksModel.getPackAt(packIndex)) {
        // The size is read before the tile is added, so tiles are numbered from 0 in pack order.
        tiles.push_back({
            .isCompleted = decoder.getCompletionStatus(level.packName, level.answer),
            .difficulty = level.difficulty,
            .packIndex = packIndex,
            .index = static_cast<int>(tiles.size()),
        });
    }
    // The reply repeats the index from the request, -1 included, while the tiles carry the pack
    // really used.
    dispatch(LevelPackLoadEvent{LevelPackLoadEvent::COMPLETE, event.packIndex, std::move(tiles)});
}

} // namespace tavik
