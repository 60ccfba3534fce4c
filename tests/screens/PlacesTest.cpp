#include "fixtures/GameFixture.h"

namespace tavik {

namespace {

/// Where the parts of the screens belong, told by their order and their alignments on both shapes, so that
/// a row of a layout table that is swapped or mistyped shows.
class PlacesTest : public GameFixture, public testing::WithParamInterface<QSize> {
protected:
    void SetUp() override { startWith(10, {}, GetParam()); }

    QRectF edges(const QString& name, int index = 0) const {
        return game->part(name, index).sceneBoundingRect();
    }

    qreal width() const { return game->stage.area().width(); }

    /// Top to bottom, each clear of the one above.
    void expectColumn(const QStringList& names) const {
        for (int below = 1; below < names.size(); ++below)
            EXPECT_GE(edges(names[below]).top(), edges(names[below - 1]).bottom() - 0.5)
                << qPrintable(names[below - 1]) << " over " << qPrintable(names[below]);
    }

    void expectCentred(const QRectF& part) const { EXPECT_NEAR(part.center().x(), width() / 2, 1); }
};

TEST_P(PlacesTest, HintColumnsStandBesideTheFlagInTheirOrder) {
    game->openLevel(0, 14);
    const QStringList left{"socialHelpButton", "sentenceClueOneButton"};
    const QStringList right{"removeLetterButton", "showLetterButton", "completeAnswerHintButton"};
    // Eraser, magnifier, wand; on a tablet a button's lip reaches over the next one's top.
    for (const QStringList& column : {left, right}) {
        for (int below = 1; below < column.size(); ++below)
            EXPECT_GT(edges(column[below]).top(), edges(column[below - 1]).center().y())
                << qPrintable(column[below - 1]) << " over " << qPrintable(column[below]);
    }
    const QRectF flag = edges("tavik");
    for (int row = 0; row < right.size(); ++row) {
        SCOPED_TRACE(row);
        const QRectF button = edges(right[row]);
        EXPECT_EQ(button.left(), edges(right[0]).left());
        EXPECT_EQ(button.size(), edges(right[0]).size());
        EXPECT_GE(button.left(), flag.right());
        EXPECT_LE(button.right(), width() + 0.5);
        EXPECT_NEAR(width() - button.right(), 0, 0.02 * width()) << "at the right edge";
        if (row < left.size()) {
            const QRectF partner = edges(left[row]);
            EXPECT_EQ(partner.left(), 0);
            EXPECT_NEAR(partner.top(), button.top(), 0.01) << "rows line up";
            EXPECT_EQ(partner.size(), button.size());
        }
    }
    // Evenly spaced, the top row level with the flag's square.
    const qreal step = edges(right[1]).top() - edges(right[0]).top();
    EXPECT_NEAR(edges(right[2]).top() - edges(right[1]).top(), step, 0.01);
    EXPECT_GT(step, 0.9 * edges(right[0]).height());
    EXPECT_LT(step, 1.2 * edges(right[0]).height());
    EXPECT_NEAR(edges(right[0]).top(), flag.top(), 0.02 * width());
}

TEST_P(PlacesTest, TheAnswerStandsBetweenTheFlagAndTheKeypadOverTheFooter) {
    game->openLevel(0, 14);
    const QRectF keypad = edges("keypad");
    expectCentred(keypad);
    EXPECT_NEAR(edges("GamePlayNormalFooter").top() - keypad.bottom(), 0.012 * width(), 0.5);
    const QList<Element*> tiles = game->all("letterTile");
    ASSERT_EQ(tiles.size(), 14);
    for (int tile = 1; tile < 7; ++tile) // Two rows of seven, left to right.
        EXPECT_GT(tiles[tile]->sceneBoundingRect().left(), tiles[tile - 1]->sceneBoundingRect().right());
    EXPECT_GT(tiles[7]->sceneBoundingRect().top(), tiles[0]->sceneBoundingRect().bottom());
    EXPECT_EQ(tiles[7]->sceneBoundingRect().left(), tiles[0]->sceneBoundingRect().left());

    const QRectF answer = edges("answerSpacVGroup");
    expectCentred(answer);
    EXPECT_GT(game->part("answerBox").scenePos().y(), edges("tavik").bottom());
    EXPECT_LT(answer.bottom(), keypad.top());
    EXPECT_GT(edges("tavik").left(), edges("socialHelpButton").right());
    EXPECT_LT(edges("tavik").right(), edges("removeLetterButton").left());
}

TEST_P(PlacesTest, HomeButtonsStandInTheirRows) {
    expectColumn({"playButton", "getHintsButton", "btnSettings"});
    expectCentred(edges("playButton"));
    expectCentred(edges("getHintsButton"));
    EXPECT_GT(edges("playButton").top(), width() / 3) << "under the title";
    const QRectF row[] = {edges("btnLeaderboard"), edges("btnSettings"), edges("btnStatistics")};
    expectCentred(row[1]);
    EXPECT_EQ(row[0].top(), row[1].top());
    EXPECT_EQ(row[2].top(), row[1].top());
    EXPECT_GT(row[1].left(), row[0].right());
    EXPECT_NEAR(row[2].left() - row[1].right(), row[1].left() - row[0].right(), 0.5);
    EXPECT_NEAR(edges("getHintsButton").top() - edges("playButton").bottom(),
                row[1].top() - edges("getHintsButton").bottom(), 0.5)
        << "one gap between the rows";
}

TEST_P(PlacesTest, PackCardsHoldTheirFiguresInPlace) {
    game->tap("playButton");
    const QRectF header = edges("LevelPacksHeader");
    const QRectF card = edges("bkgUnlockedImage");
    expectCentred(card);
    EXPECT_GE(card.top(), header.bottom() - 1);
    EXPECT_LT(card.top(), header.bottom() + 0.1 * width());
    EXPECT_GT(edges("bkgUnlockedImage", 1).top(), card.bottom() - 0.5) << "in pack order";
    // The points and then the solved count, each a heading over its figure, over the bar and the start.
    for (const char* figure : {"points", "taviks"}) {
        const QRectF heading = edges(figure + QString("Header")), value = edges(figure + QString("Data"));
        EXPECT_LT(heading.center().y(), value.center().y()) << figure;
        EXPECT_LT(value.center().y(), edges("progressBar").top()) << figure;
        EXPECT_NEAR(heading.center().x(), value.center().x(), 0.01) << figure;
    }
    EXPECT_GE(edges("startButton").top(), edges("progressBar").bottom());
    EXPECT_NEAR(edges("pointsHeader").top(), edges("taviksHeader").top(), 0.01);
    EXPECT_NEAR(edges("pointsData").top(), edges("taviksData").top(), 0.01);
    EXPECT_GE(edges("taviksHeader").left(), edges("pointsHeader").right() - 0.5);
    for (const char* part : {"pointsHeader", "taviksData", "progressBar", "startButton"})
        EXPECT_TRUE(card.contains(edges(part))) << part;
}

TEST_P(PlacesTest, SettingsRowsFollowTheirSections) {
    game->tap("btnSettings");
    expectColumn({"socialLabel", "statistics", "highScores", "likeOnFb", "mediaLabel", "soundOnButton",
                  "vibrationOnButton", "localeDropDownList", "othersLabel", "rateUsButton",
                  "moreFreeAppsButton", "resetButton"});
    const QRectF first = edges("statistics");
    for (const char* row : {"highScores", "likeOnFb", "soundOnButton", "vibrationOnButton",
                            "localeDropDownList", "rateUsButton", "moreFreeAppsButton", "resetButton"}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(edges(row).left(), first.left());
        if (qstrcmp(row, "localeDropDownList") != 0) {
            EXPECT_EQ(edges(row).size(), first.size());
        }
    }
    // One step between the buttons of a section, and a title in a larger one between sections.
    const qreal step = edges("highScores").top() - first.top();
    for (const auto& [upper, lower] : std::initializer_list<std::pair<const char*, const char*>>{
             {"highScores", "likeOnFb"},
             {"soundOnButton", "vibrationOnButton"},
             {"vibrationOnButton", "localeDropDownList"},
             {"rateUsButton", "moreFreeAppsButton"},
             {"moreFreeAppsButton", "resetButton"}})
        EXPECT_NEAR(edges(lower).top() - edges(upper).top(), step, 0.01 * width()) << upper << " " << lower;
    for (const char* title : {"socialLabel", "mediaLabel", "othersLabel"})
        expectCentred(edges(title));
    expectCentred(first);
}

INSTANTIATE_TEST_SUITE_P(, PlacesTest, testing::Values(TALL, WIDE), [](const auto& run) {
    return std::to_string(run.param.width()) + "x" + std::to_string(run.param.height());
});

} // namespace

} // namespace tavik
