#pragma once

#include "common/vos/GameDataVO.h"

#include <utility>

namespace tavik {

/// Reads the per-level fields of a snapshot of the saved record.
class GameDataDecoder {
public:
    explicit GameDataDecoder(GameDataVO state) : record(std::move(state)) {}

    bool getCompletionStatus(const QString& packName, const QString& answer) const;
    bool getClueOneStatus(const QString& packName, const QString& answer) const;
    bool getClueTwoStatus(const QString& packName, const QString& answer) const;
    /// "1" for each pool letter that a hint removed, else "0".
    QString getOptionsState(const QString& packName, const QString& answer) const;
    /// "1" for each letter that a hint revealed, else "0"; the answer's space stays a space.
    QString getRenderString(const QString& packName, const QString& answer) const;

    int findCompletedLevels(const QString& packName) const;
    int findTotalLevelsInPack(const QString& packName) const;
    int getCompletedLevels() const;
    int getTotalLevels() const;
    int getsolvedTaviksPercentage() const;

private:
    int positionOf(const QString& packName, const QString& answer) const;
    QList<int> positionsInPack(const QString& packName) const;

    GameDataVO record;
};

} // namespace tavik
