#pragma once

#include <QMap>
#include <QString>

namespace tavik {

/// From level key to the level's position in the per-level fields.
using LevelIndex = QMap<QString, int>;

/// The saved record. A text that was never set is a null string.
struct GameDataVO {
    // Base64 of one bit per level.
    QString completionStatus;
    QString clueOneStatus;
    QString clueTwoStatus;
    // Base64 of one 16-bit word per level.
    QString optionsState;
    QString answerState;
    QString renderString;

    LevelIndex indexMap;
    int hintsCount = 0;
    QString version;
    int soundState = 0;
    int vibrationState = 0;
    QString currentLocale;
    int guessTriesCount = 0;
    int usedHints = 0;
    QString firstRunInfo;
    /// The offerwall's receipt of the last earned points credited, which tells a start that the credit
    /// reached the disk. Written only once set, so that a record without one reads as before.
    QString creditReceipt;

    /// Loading sees to it that the index holds every level of the content.
    int positionOf(const QString& levelKey) const {
        Q_ASSERT(indexMap.contains(levelKey));
        return indexMap.value(levelKey);
    }

    bool operator==(const GameDataVO&) const = default;
};

} // namespace tavik
