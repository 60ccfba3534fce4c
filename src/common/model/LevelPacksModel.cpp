#include "common/model/LevelPacksModel.h"

#include "platform/runtime/Shared.h"

#include <algorithm>
#include <iterator>

namespace tavik {

namespace {

constexpr int READING_THREADS = 4;

} // namespace

LevelPacksModel::LevelPacksModel(Injector& injector)
    : LevelPacksModel(*injector.getInstance<IInputDataParser>()) {}

/// Reading the packs is most of the work of a start before the first frame, and they are read side by side.
LevelPacksModel::LevelPacksModel(const IInputDataParser& reader) {
    std::array<std::vector<LevelRecord>, LevelData::PACK_COUNT> packs;
    shareAmongThreads(totalPacks(), READING_THREADS, [&](int index) {
        packs.at(index) = reader.readPack(LevelData::getInstance().packs.at(index));
    });
    for (int index = 0; index < totalPacks(); ++index) {
        for (LevelRecord& level : packs.at(index))
            level.packName = findPackName(index);
        std::ranges::move(packs.at(index), std::back_inserter(records));
        packStarts.at(index + 1) = records.size();
    }
}

std::span<const LevelRecord> LevelPacksModel::getPackAt(int index) const {
    const std::size_t start = packStarts.at(index);
    return levels().subspan(start, packStarts.at(index + 1) - start);
}

std::span<const LevelRecord> LevelPacksModel::currentPack() const {
    return activePackId < 0 ? std::span<const LevelRecord>() : getPackAt(activePackId);
}

} // namespace tavik
