#pragma once

#include <QString>

namespace tavik {

/// The figures of the statistics screen. The texts that end in Count read like "12/147".
struct StatisticsVO {
    QString solvedTaviksCount;
    int solvedTaviksPercentage = 0;
    QString overallPointsCount;
    int overallPointsPercentage = 0;
    int guessTriesCount = 0;
    QString unlockedLevelsCount;
    QString fullCompleteCount;
    int unusedHintsCount = 0;
    int usedHintsPercentage = 0;
    int usedHintsCount = 0;
    QString firstRunInfo;
    QString appSinceData;
};

} // namespace tavik
