#pragma once

namespace tavik {

/// One tile of a pack's level grid.
struct LevelSummaryVO {
    bool isCompleted = false;
    int difficulty = 0;
    int packIndex = 0;
    int index = 0;
};

} // namespace tavik
