#pragma once

#include "common/utilities/GameDataDecoder.h"
#include "common/vos/LevelRecord.h"

#include <span>

namespace tavik {

struct Points {
    int earned = 0;
    int total = 0;
};

/// A level is worth its difficulty.
Points countPoints(std::span<const LevelRecord> levels, const GameDataDecoder& progress);

} // namespace tavik
