/*
 * Gathers the figures of the statistics screen into one StatisticsVO and dispatches it. Solves and
 * points are worked out from the level content and the decoded record, while hints, guesses and
 * the first run date come from the memory model. The command mostly reads, but it writes a first
 * run date when the record has no readable one.
 */
#include "common/controller/commands/progress/StatisticsCommand.h"

#include "common/model/ContentWalk.h"
#include "common/utilities/Arithmetic.h"
#include "common/utilities/DateText.h"

#include <QtMath>

namespace tavik {

namespace {

constexpr double SECONDS_PER_DAY = 86'400;

QString outOf(int part, int whole) {
    return QString("%1/%2").arg(part).arg(whole);
}

} // namespace

void StatisticsCommand::execute() {
    const Points points = countPoints(levelPacksModel.levels(), decoder);
    // Widened to 64 bits before the addition, so two large counters cannot overflow an int. The
    // sum is the whole for the used share: 3 used and 9 left give 3 out of 12.
    const qint64 hintsEverHeld = qint64{inMemoryState.usedHints()} + inMemoryState.hints();
    const QDate firstRun = firstRunDate();
    const StatisticsVO figures{
        .solvedTaviksCount = outOf(decoder.getCompletedLevels(), decoder.getTotalLevels()),
        .solvedTaviksPercentage = decoder.getsolvedTaviksPercentage(),
        .overallPointsCount = outOf(points.earned, points.total),
        .overallPointsPercentage = displayedPercentage(points.earned, points.total),
        .guessTriesCount = inMemoryState.guessTriesCount(),
        .unlockedLevelsCount = outOf(countOpenPacks(), levelPacksModel.totalPacks()),
        .fullCompleteCount = outOf(countFullySolvedPacks(), levelPacksModel.totalPacks()),
        .unusedHintsCount = inMemoryState.hints(),
        .usedHintsPercentage = displayedPercentage(inMemoryState.usedHints(), hintsEverHeld),
        .usedHintsCount = inMemoryState.usedHints(),
        .firstRunInfo = firstRun.toString(u"d/M/yyyy"),
        .appSinceData = daysSince(firstRun),
    };
    dispatch(StatisticsEvent{StatisticsEvent::STATISTICS_COMPLETE, figures});
}

// Tests each pack against the total number of solves, wherever they were made.
int StatisticsCommand::countOpenPacks() const {
    int count = 0;
    for (int pack = 0; pack < levelPacksModel.totalPacks(); ++pack)
        count += levelPacksModel.isOpen(pack, decoder.getCompletedLevels());
    return count;
}

int StatisticsCommand::countFullySolvedPacks() const {
    int count = 0;
    for (int pack = 0; pack < levelPacksModel.totalPacks(); ++pack) {
        const QString name = levelPacksModel.findPackName(pack);
        count += decoder.findCompletedLevels(name) == decoder.findTotalLevelsInPack(name);
    }
    return count;
}

// The date is read back from the model even right after it was written, so the first visit and
// later ones get it through the same text form.
QDate StatisticsCommand::firstRunDate() {
    if (!DateText::read(inMemoryState.firstRunInfo()).isValid())
        inMemoryState.setFirstRunInfo(DateText::write(runtime.now().date()));
    return DateText::read(inMemoryState.firstRunInfo());
}

// Counts from the start of the first day, which is itself day 1. A first run on the 3rd seen at
// noon on the 5th is 2.5 days, floored to 2, and gives "3 days". With a clock set to before the
// first day, qFloor still rounds down, so half a day early gives "0 days".
QString StatisticsCommand::daysSince(QDate firstRun) const {
    const qint64 seconds = runtime.now().toSecsSinceEpoch() - firstRun.startOfDay().toSecsSinceEpoch();
    const int days = qFloor(static_cast<double>(seconds) / SECONDS_PER_DAY) + 1;
    return QString::number(days) + (days == 1 ? " day" : " days");
}

} // namespace tavik
