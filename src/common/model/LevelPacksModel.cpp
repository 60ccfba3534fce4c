#include "common/model/LevelPacksModel.h"

#include <algorithm>
#include <iterator>

namespace tavik {

LevelPacksModel::LevelPacksModel(Injector& injector)
    : LevelPacksModel(*injector.getInstance<IInputDataParser>()) {}

LevelPacksModel::LevelPacksModel(const IInputDataParser& reader) {
    for (int index = 0; index < totalPacks(); ++index) {
        std::vector<LevelRecord> pack = reader.readPack(LevelData::getInstance().packs.at(index));
        for (LevelRecord& level : pack)
            level.packName = findPackName(index);
        std::ranges::move(pack, std::back_inserter(records));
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
