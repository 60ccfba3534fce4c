/*
 * Adds up the difficulty of the given levels, and apart from that the difficulty of those that the
 * progress marks as completed, looked up by pack name and answer.
 */
#include "common/model/ContentWalk.h"

namespace tavik {

Points countPoints(std::span<const LevelRecord> levels, const GameDataDecoder& progress) {
    Points points;
    for (const LevelRecord& level : levels) {
        points.total += level.difficulty;
        if (progress.getCompletionStatus(level.packName, level.answer))
            points.earned += level.difficulty;
    }
    return points;
}

} // namespace tavik
