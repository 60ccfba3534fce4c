#pragma once

namespace tavik {

/// The pack that a solve has just opened, counted from 0, and the hints given for it.
struct LevelUnlockVO {
    int unlockedPack = 0;
    int rewardHints = 0;
};

} // namespace tavik
