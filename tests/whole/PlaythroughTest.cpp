#include "fixtures/GameFixture.h"

#include <QRegularExpression>

namespace tavik {

namespace {

using PlaythroughTest = GameFixture;

TEST_F(PlaythroughTest, All147LevelsCanBeSolvedThroughTheScreens) {
    start();
    int points = 0;
    int levelUps = 0;
    game->tap("playButton");
    for (int pack = 0; pack < 7; ++pack) {
        game->tap("startButton", pack);
        game->tap("row", 0);
        while (true) {
            const LevelModel& level = game->bus.level();
            game->type(level.solution);
            points += level.difficulty;
            if (game->sees("btnContinue")) {
                ++levelUps;
                game->tap("btnContinue");
            }
            game->wait(0.75);
            ASSERT_EQ(game->answerRows().remove(QRegularExpression("[/> ]")),
                      QString(level.solution).remove(u' '));
            if (!game->sees("nextButton"))
                break;
            game->tap("nextButton");
        }
        game->back();
        EXPECT_EQ(game->all("tick").size(), game->all("row").size());
        game->back();
    }
    EXPECT_EQ(levelUps, 6);

    start();
    game->tap("btnLeaderboard");
    answerAll();
    EXPECT_EQ(game->text("bestScore").toInt(), points);
    game->back();
    game->tap("btnStatistics");
    EXPECT_EQ(game->text("taviksVGroup"),
              QString("Taviks|Guessed|147/147|99%|Points|%1/%1|99%|Stars|%1/%1|99%").arg(points));
    EXPECT_EQ(game->text("levelsVGroup"), "Levels|Guesses|147|Unlocked|7/7|Completed|7/7");
    EXPECT_EQ(game->text("hintsVGroup"), "Hints|Unused|459|Used|0|0%");
}

} // namespace

} // namespace tavik
