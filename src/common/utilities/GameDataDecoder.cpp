/*
 * Answers questions about one level, one pack or the whole game from a single snapshot of the
 * record. For one level, pack and answer become a key, the index gives the key's position, and a
 * packed field decoded from its base64 text gives the bit or word there. Pack counts gather
 * positions from the index by key, while the totals need only the field or the size of the index.
 */
#include "common/utilities/GameDataDecoder.h"

#include "common/utilities/Arithmetic.h"
#include "common/utilities/LevelKey.h"
#include "common/utilities/PackedField.h"

#include <algorithm>

namespace tavik {

bool GameDataDecoder::getCompletionStatus(const QString& packName, const QString& answer) const {
    return PackedField(record.completionStatus).bit(positionOf(packName, answer));
}

bool GameDataDecoder::getClueOneStatus(const QString& packName, const QString& answer) const {
    return PackedField(record.clueOneStatus).bit(positionOf(packName, answer));
}

bool GameDataDecoder::getClueTwoStatus(const QString& packName, const QString& answer) const {
    return PackedField(record.clueTwoStatus).bit(positionOf(packName, answer));
}

QString GameDataDecoder::getOptionsState(const QString& packName, const QString& answer) const {
    // The zeros only set the length of the result: flags() overwrites each of them.
    return PackedField(record.optionsState)
        .flags(positionOf(packName, answer), QString(ConfigVO::OPTIONS_LENGTH, u'0'));
}

QString GameDataDecoder::getRenderString(const QString& packName, const QString& answer) const {
    return PackedField(record.renderString).flags(positionOf(packName, answer), answer);
}

int GameDataDecoder::findCompletedLevels(const QString& packName) const {
    const PackedField solved(record.completionStatus);
    return static_cast<int>(
        std::ranges::count_if(positionsInPack(packName), [&](int position) { return solved.bit(position); }));
}

int GameDataDecoder::findTotalLevelsInPack(const QString& packName) const {
    return static_cast<int>(positionsInPack(packName).size());
}

int GameDataDecoder::getCompletedLevels() const {
    // Counts set bits without asking the index, unlike the count for one pack.
    return PackedField(record.completionStatus).countBits();
}

int GameDataDecoder::getTotalLevels() const {
    return static_cast<int>(record.indexMap.size());
}

int GameDataDecoder::getsolvedTaviksPercentage() const {
    return displayedPercentage(getCompletedLevels(), getTotalLevels());
}

// Spaces drop out of the key, so "SOUTH AFRICA" and "SOUTHAFRICA" reach the same entry.
int GameDataDecoder::positionOf(const QString& packName, const QString& answer) const {
    return record.positionOf(levelKey(packName, answer));
}

QList<int> GameDataDecoder::positionsInPack(const QString& packName) const {
    // The divider ends the pack name, so that "level1" does not also match the keys of "level10".
    const QString prefix = packName + ConfigVO::MULTI_WORD_DIVIDER;
    QList<int> positions;
    for (const auto [key, position] : record.indexMap.asKeyValueRange()) {
        if (key.contains(prefix))
            positions.append(position);
    }
    return positions;
}

} // namespace tavik
