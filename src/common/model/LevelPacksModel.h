#pragma once

#include "LevelData.h"
#include "vos/ConfigVO.h"

namespace tavik {

/// The packs, their unlock thresholds and the one that the player opened last.
class LevelPacksModel {
public:
    int totalPacks() const { return LevelData::PACK_COUNT; }
    QByteArray getPackAt(int index) const { return LevelData::getInstance().packs.at(index); }
    QString findPackName(int index) const { return LevelData::getPackName(index); }
    int unlockCutOff(int index) const { return ConfigVO::UNLOCK_PACK_CUTOFFS.at(index); }

    QByteArray currentPack() const { return activePackId < 0 ? QByteArray() : getPackAt(activePackId); }
    QString currentPackName() const { return findPackName(activePackId); }

    int activePackId = -1;
};

} // namespace tavik
