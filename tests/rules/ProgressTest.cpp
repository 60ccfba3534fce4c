/*
 * Solves levels one after another and compares the pack list and the statistics with totals that
 * the tests keep themselves. The later tests set the clock and the saved date of the first run,
 * then check both the date shown and the text left in the record. A date that cannot be read is
 * replaced there by today's, so showing and saving are checked together.
 */
#include "fixtures/RulesFixture.h"

namespace tavik {

namespace {

using testing::ElementsAre;

class ProgressTest : public RulesFixture {
protected:
    ProgressTest() { start(); }

    std::vector<int> levelsStillNeeded() const {
        std::vector<int> needed;
        for (const PackSummaryVO& row : player->packs())
            needed.push_back(row.levelsRequiredToUnlock);
        return needed;
    }
};

TEST_F(ProgressTest, LockedSlotsCountFromTheSolvedLevelsOfAllOpenPacks) {
    EXPECT_THAT(levelsStillNeeded(), ElementsAre(0, 10, 20, 30, 40, 50, 65, 80, 100, 130));
    // Twelve solves in the first pack and nine in the second make 21, so the slot that opens at 30
    // still needs 9.
    player->solveUpTo(12);
    for (int index = 0; index < 9; ++index)
        player->solve(1, index);
    EXPECT_THAT(levelsStillNeeded(), ElementsAre(0, 0, 0, 9, 19, 29, 44, 59, 79, 109));
    EXPECT_EQ(player->packs()[3].totalLevels, 22) << "the first locked row is a real one";
    EXPECT_EQ(player->packs()[4].totalLevels, 0);
}

TEST_F(ProgressTest, ListAndStatisticsStayRightThroughAll147Levels) {
    std::vector<std::pair<int, int>> unlocks;
    int solved = 0;
    int points = 0;
    const auto listening =
        context->eventDispatcher.listen(GameEvent::PACK_UNLOCKED, [&](const GameEvent& event) {
            // The count is read when the event arrives, so each pair tells how many solves opened
            // which pack.
            unlocks.emplace_back(solved, std::get<LevelUnlockVO>(event.content).unlockedPack);
        });

    for (int pack = 0; pack < 7; ++pack) {
        const auto tiles = player->openPack(pack);
        PackSummaryVO expected{pack, static_cast<int>(tiles.size())};
        for (const LevelSummaryVO& tile : tiles) {
            // The count goes up before the solve, so an unlock during it is recorded with this
            // level included.
            SCOPED_TRACE(++solved);
            player->solve(pack, tile.index);
            points += tile.difficulty;
            expected.points += tile.difficulty;
            ++expected.completedLevels;

            const auto rows = player->packs();
            const auto openPacks = std::ranges::count(rows, 0, &PackSummaryVO::levelsRequiredToUnlock);
            // There are ten rows until the seventh pack opens at 65 solves; then the three slots
            // with no pack behind them disappear.
            ASSERT_EQ(rows.size(), solved < 65 ? 10u : 7u);
            ASSERT_EQ(rows[pack], expected);
            // The first pack is open from the start without an event, hence the one extra.
            ASSERT_EQ(openPacks, std::ssize(unlocks) + 1);

            const StatisticsVO figures = player->statistics();
            ASSERT_EQ(figures.solvedTaviksCount, QString("%1/147").arg(solved));
            ASSERT_EQ(figures.overallPointsCount.section(u'/', 0, 0).toInt(), points);
            ASSERT_EQ(figures.unlockedLevelsCount, QString("%1/7").arg(openPacks));
            // Packs are solved in order, so those before this one are complete; the comparison
            // adds 1 on its last level.
            ASSERT_EQ(figures.fullCompleteCount,
                      QString("%1/7").arg(pack + (expected.completedLevels == expected.totalLevels)));
            ASSERT_EQ(figures.guessTriesCount, solved);
        }
    }
    EXPECT_EQ(unlocks,
              (std::vector<std::pair<int, int>>{{10, 1}, {20, 2}, {30, 3}, {40, 4}, {50, 5}, {65, 6}}));
    const StatisticsVO figures = player->statistics();
    EXPECT_EQ(figures.overallPointsCount, QString("%1/%1").arg(points));
    // Even with everything solved, these two percentages stop at 99.
    EXPECT_EQ(figures.solvedTaviksPercentage, 99);
    EXPECT_EQ(figures.overallPointsPercentage, 99);
    // One hint for each level and 2 for each of the six packs opened along the way.
    EXPECT_EQ(figures.unusedHintsCount, 300 + 147 + 6 * 2);
}

TEST_F(ProgressTest, TheShareOfSpentHintsIsExact) {
    // 21 of 300 is exactly 7 percent; an error in the last digit, rounded up, would show 8.
    player->memory().spendHints(21);
    EXPECT_EQ(player->statistics().usedHintsCount, 21);
    EXPECT_EQ(player->statistics().usedHintsPercentage, 7);
}

TEST_F(ProgressTest, DaysCountFromTheMidnightOfTheFirstRun) {
    const QDateTime midnight = QDate(2014, 3, 5).startOfDay();
    // The first day counts as 1. One second before its midnight is already the day before, hence
    // 0; dividing the seconds and cutting off the fraction would still give 1.
    for (const auto& [seconds, text] : {std::pair{0, "1 day"},
                                        {86'399, "1 day"},
                                        {86'400, "2 days"},
                                        {-1, "0 days"},
                                        {-86'401, "-1 days"}}) {
        runtime.clock = midnight.addSecs(seconds);
        EXPECT_EQ(player->statistics().appSinceData, text);
        EXPECT_EQ(player->statistics().firstRunInfo, "5/3/2014");
    }
}

TEST_F(ProgressTest, AMissingOrUnreadableFirstRunDateBecomesToday) {
    runtime.clock = QDate(2020, 12, 31).endOfDay();
    for (const QString& date : {QString(), QString("yesterday")}) {
        player->memory().setFirstRunInfo(date);
        EXPECT_EQ(player->statistics().firstRunInfo, "31/12/2020");
        // The record gets the long form with weekday and month names, not the short one that is
        // shown.
        EXPECT_EQ(saved().firstRunInfo, "Thu Dec 31 2020");
    }
}

TEST_F(ProgressTest, AFirstRunDateIsReadWhateverItsWeekdayAndKeptAsWritten) {
    runtime.clock = QDate(2020, 12, 31).endOfDay();
    const QString today = "31/12/2020";
    // The weekday must be a real name but need not fit the date: 5 March 2014 was a Wednesday.
    // Case and a leading zero are forgiven; a doubled space, a two-digit year, a day that does not
    // exist or a missing weekday is not.
    const std::pair<QString, QString> cases[] = {
        {"Wed Mar 5 2014", "5/3/2014"},  {"Mon Mar 5 2014", "5/3/2014"}, {"sun feb 29 2016", "29/2/2016"},
        {"Fri Mar 05 2014", "5/3/2014"}, {"Thu MAR 5 2014", "5/3/2014"}, {"Mon Mar  5 2014", today},
        {"Mon Feb 30 2014", today},      {"Mon Mar 5 14", today},        {"Day Mar 5 2014", today},
        {"Mar 5 2014", today},
    };
    for (const auto& [text, shown] : cases) {
        SCOPED_TRACE(text.toStdString());
        player->memory().setFirstRunInfo(text);
        EXPECT_EQ(player->statistics().firstRunInfo, shown);
        // A readable text stays in the record exactly as written, wrong weekday included; an
        // unreadable one is overwritten with today.
        EXPECT_EQ(saved().firstRunInfo, shown == today ? "Thu Dec 31 2020" : text);
    }
}

} // namespace

} // namespace tavik
