#pragma once

#include "common/interfaces/IInputDataParser.h"
#include "common/model/LevelPacksModel.h"
#include "common/utilities/GameDataDecoder.h"

#include <vector>

namespace tavik {

/// What the walks over the content need to know of a level.
struct LevelEntry {
    QString packName;
    QString answer;
    int difficulty = 0;
};

struct Points {
    int earned = 0;
    int total = 0;
};

std::vector<LevelEntry> levelsOfPack(const LevelPacksModel& packs, IInputDataParser& reader, int packIndex);

/// In the order that gives each level its position in a fresh record.
std::vector<LevelEntry> allLevels(const LevelPacksModel& packs, IInputDataParser& reader);

/// A level is worth its difficulty.
Points countPoints(const std::vector<LevelEntry>& levels, const GameDataDecoder& progress);

} // namespace tavik
