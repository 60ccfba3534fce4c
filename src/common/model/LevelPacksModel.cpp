/*
 * Joins the levels of the packs into one list and notes where each pack starts, so that a pack is
 * handed out as a view into the list without copying. The public constructors both get the packs
 * first, from a read started earlier or by reading them on the spot, and pass them to the private
 * one, which fills the list.
 */
#include "common/model/LevelPacksModel.h"

#include "platform/runtime/Shared.h"

#include <algorithm>
#include <iterator>

namespace tavik {

namespace {

constexpr int READING_THREADS = 4;

} // namespace

// A future that nobody filled in is not valid, and then the packs are read here. With a valid one,
// get() waits for a read that is still running.
LevelPacksModel::LevelPacksModel(Injector& injector)
    : LevelPacksModel(injector.getInstance<PacksReadAhead>()->packs.valid()
                          ? injector.getInstance<PacksReadAhead>()->packs.get()
                          : readPacks(*injector.getInstance<IInputDataParser>())) {}

LevelPacksModel::LevelPacksModel(const IInputDataParser& reader) : LevelPacksModel(readPacks(reader)) {}

/// Reading the packs is most of the work of a start before the first frame.
PackRecords LevelPacksModel::readPacks(const IInputDataParser& reader) {
    PackRecords packs;
    // Each index has its own place in the array, so threads that read different packs do not write
    // to the same vector.
    shareAmongThreads(LevelData::PACK_COUNT, READING_THREADS, [&](int index) {
        packs.at(index) = reader.readPack(LevelData::getInstance().packs.at(index));
    });
    return packs;
}

PacksReadAhead LevelPacksModel::readAhead(std::shared_ptr<const IInputDataParser> reader) {
    // The task holds the reader by shared pointer, which keeps it alive until the read is over.
    return {
        std::async(std::launch::async, [reader = std::move(reader)] { return readPacks(*reader); }).share()};
}

LevelPacksModel::LevelPacksModel(PackRecords packs) {
    for (int index = 0; index < totalPacks(); ++index) {
        for (LevelRecord& level : packs.at(index))
            level.packName = findPackName(index);
        std::ranges::move(packs.at(index), std::back_inserter(records));
        // Packs of 3 and 2 levels give the starts 0, 3, 5: the second pack is the 2 levels from 3
        // on. The extra last entry spares the last pack a special case.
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
