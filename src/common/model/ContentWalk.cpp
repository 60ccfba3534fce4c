#include "common/model/ContentWalk.h"

#include <algorithm>
#include <iterator>

namespace tavik {

std::vector<LevelEntry> levelsOfPack(const LevelPacksModel& packs, IInputDataParser& reader, int packIndex) {
    reader.initializeInputData(packs.getPackAt(packIndex));
    const QString packName = packs.findPackName(packIndex);
    std::vector<LevelEntry> levels;
    for (int index = 0; index < reader.totalLevels(); ++index)
        levels.push_back({packName, reader.getLevelName(index), reader.getDifficulty(index)});
    return levels;
}

std::vector<LevelEntry> allLevels(const LevelPacksModel& packs, IInputDataParser& reader) {
    std::vector<LevelEntry> levels;
    for (int packIndex = 0; packIndex < packs.totalPacks(); ++packIndex)
        std::ranges::move(levelsOfPack(packs, reader, packIndex), std::back_inserter(levels));
    return levels;
}

Points countPoints(const std::vector<LevelEntry>& levels, const GameDataDecoder& progress) {
    Points points;
    for (const LevelEntry& level : levels) {
        points.total += level.difficulty;
        if (progress.getCompletionStatus(level.packName, level.answer))
            points.earned += level.difficulty;
    }
    return points;
}

} // namespace tavik
