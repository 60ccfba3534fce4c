#pragma once

#include "LevelData.h"
#include "common/interfaces/IInputDataParser.h"
#include "platform/bus/Injector.h"
#include "vos/ConfigVO.h"

#include <array>
#include <span>

namespace tavik {

/// The levels of the packs, read once when the model is made; their unlock thresholds; and the pack that
/// the player opened last.
class LevelPacksModel {
public:
    explicit LevelPacksModel(Injector& injector);
    explicit LevelPacksModel(const IInputDataParser& reader);

    int totalPacks() const { return LevelData::PACK_COUNT; }
    /// In the order that gives each level its position in a fresh record.
    std::span<const LevelRecord> levels() const { return records; }
    std::span<const LevelRecord> getPackAt(int index) const;
    QString findPackName(int index) const { return LevelData::getPackName(index); }
    int unlockCutOff(int index) const { return ConfigVO::UNLOCK_PACK_CUTOFFS.at(index); }

    /// None while no pack is open.
    std::span<const LevelRecord> currentPack() const;
    QString currentPackName() const { return findPackName(activePackId); }

    int activePackId = -1;

private:
    std::vector<LevelRecord> records;
    std::array<std::size_t, LevelData::PACK_COUNT + 1> packStarts{};
};

} // namespace tavik
