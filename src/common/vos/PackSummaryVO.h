#pragma once

namespace tavik {

/// One row of the pack list.
struct PackSummaryVO {
    int packIndex = 0;
    int totalLevels = 0;
    int completedLevels = 0;
    int points = 0;
    /// Zero for an open pack.
    int levelsRequiredToUnlock = 0;

    bool operator==(const PackSummaryVO&) const = default;
};

} // namespace tavik
