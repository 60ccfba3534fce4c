/*
 * Solves the whole game through its screens, then starts again and compares the leaderboard and
 * statistics with totals counted on the way.
 */
#include "fixtures/GameFixture.h"

#include <QRegularExpression>

namespace tavik {

namespace {

using PlaythroughTest = GameFixture;

TEST_F(PlaythroughTest, All147LevelsCanBeSolvedThroughTheScreens) {
    start();
    int points = 0;
    int levelUps = 0;
    game->solveEveryLevel([&] {
        const LevelModel& level = game->bus.level();
        // Row separators and spaces are stripped from both sides, so only the letters and their
        // order count.
        EXPECT_EQ(game->answerRows().remove(QRegularExpression("[/> ]")),
                  QString(level.solution).remove(u' '));
        points += level.difficulty;
        // Adds 1 when the button shows, otherwise 0.
        levelUps += game->sees("btnContinue");
    });
    EXPECT_EQ(levelUps, 6);

    start();
    game->tap("btnLeaderboard");
    answerAll();
    EXPECT_EQ(game->text("bestScore").toInt(), points);
    game->back();
    game->tap("btnStatistics");
    // One `arg` call fills all four `%1` places with the same total.
    EXPECT_EQ(game->text("tavikStatisticsVGroup"),
              QString("Taviks|Guessed|147/147|99%|Points|%1/%1|99%|Stars|%1/%1|99%").arg(points));
    EXPECT_EQ(game->text("levelStatisticsVGroup"), "Levels|Guesses|147|Unlocked|7/7|Completed|7/7");
    EXPECT_EQ(game->text("hintStatisticsVGroup"), "Hints|Unused|459|Used|0|0%");
}

} // namespace

} // namespace tavik
