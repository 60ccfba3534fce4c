#pragma once

#include "LevelData.h"
#include "common/interfaces/IInputDataParser.h"
#include "platform/bus/Injector.h"
#include "vos/ConfigVO.h"

#include <algorithm>
#include <array>
#include <future>
#include <span>
#include <vector>

namespace tavik {

/// The levels of every pack in pack order, without their pack's name.
using PackRecords = std::array<std::vector<LevelRecord>, LevelData::PACK_COUNT>;

/// The packs as read ahead of the model, if anybody did.
struct PacksReadAhead {
    std::shared_future<PackRecords> packs;
};

/// The levels of the packs, read once when the model is made; their unlock thresholds; and the pack that
/// the player opened last.
class LevelPacksModel {
public:
    /// Takes the packs read ahead, if there are any, and otherwise reads them.
    explicit LevelPacksModel(Injector& injector);
    explicit LevelPacksModel(const IInputDataParser& reader);

    /// Reads the packs side by side.
    static PackRecords readPacks(const IInputDataParser& reader);
    /// Starts reading the packs on a thread of its own. Only Qt Core is needed, so a start can read them
    /// while it connects to the window system.
    static PacksReadAhead readAhead(std::shared_ptr<const IInputDataParser> reader);

    int totalPacks() const { return LevelData::PACK_COUNT; }
    /// In the order that gives each level its position in a fresh record.
    std::span<const LevelRecord> levels() const { return records; }
    std::span<const LevelRecord> getPackAt(int index) const;
    QString findPackName(int index) const { return LevelData::getPackName(index); }
    int unlockCutOff(int index) const { return ConfigVO::UNLOCK_PACK_CUTOFFS.at(index); }
    /// The levels still to solve before the slot opens, given the solved levels of the packs up to it;
    /// none once it is open. A level of a later pack is solved only once this one is open, so the total
    /// of all packs gives the same answer.
    int levelsToOpen(int slot, int solved) const { return std::max(0, unlockCutOff(slot) - solved); }
    bool isOpen(int slot, int solved) const { return levelsToOpen(slot, solved) == 0; }

    /// None while no pack is open.
    std::span<const LevelRecord> currentPack() const;
    QString currentPackName() const { return findPackName(activePackId); }

    int activePackId = -1;

private:
    explicit LevelPacksModel(PackRecords packs);

    std::vector<LevelRecord> records;
    std::array<std::size_t, LevelData::PACK_COUNT + 1> packStarts{};
};

} // namespace tavik
