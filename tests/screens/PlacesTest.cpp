/*
 * Opens the screens, dialogs and lists of a running game and compares the rectangles of their
 * parts in scene coordinates. Three measures feed the checks: edges() takes a part's bounding
 * rectangle, box() the size its layout gave it, and letters() the text within a label, so the
 * choice of measure decides what a check means. The expect helpers turn such rectangles into
 * columns, rows, centring and containment. Each test runs once per window shape listed at the end,
 * beginning at home in the game that SetUp() starts; tests that need other progress or hints start
 * another game in the same shape.
 */
#include "common/utilities/StringLocaliserUtility.h"
#include "fixtures/GameFixture.h"
#include "platform/ui/controls/Label.h"

#include <algorithm>
#include <functional>
#include <set>

namespace tavik {

namespace {

/// Where the parts of the screens and dialogs belong, told by their order and their alignments on both
/// shapes, so that a row of a layout table that is swapped or mistyped shows.
class PlacesTest : public GameFixture, public testing::WithParamInterface<QSize> {
protected:
    // Ten solved levels are just enough to open the second pack, so the pack list has open and
    // locked cards to compare. A test that calls startWith() again has to pass GetParam() too, or
    // it would leave the shape it is run for.
    void SetUp() override { startWith(10, {}, GetParam()); }

    // Scene coordinates make parts with different parents comparable. The rectangle is a snapshot:
    // after scrolling or changing the screen it has to be asked for again.
    QRectF edges(const QString& name, int index = 0) const {
        return game->part(name, index).sceneBoundingRect();
    }

    /// The room that the layout gives the part. Of a text, edges() reach round its letters.
    static QRectF boxOf(const Element& part) { return part.mapRectToScene(QRectF({}, part.size())); }
    QRectF box(const QString& name, int index = 0) const { return boxOf(game->part(name, index)); }
    // Looks among the visible parts beneath one element, for names that recur in each tile, row or
    // header. If nothing is found the result is a null rectangle, which the level tile test takes
    // to mean that there is no tick.
    static QRectF boxIn(Element& within, const QString& name) {
        const QList<Element*> found = StagePlayer::visibleParts(within, name);
        return found.isEmpty() ? QRectF() : boxOf(*found.front());
    }

    /// Where the letters of a text stand.
    QRectF letters(const QString& name, int index = 0) const {
        // textRect() is in the label's own coordinates and has to be mapped before it can be
        // compared with other parts.
        const auto& label = game->part<Label>(name, index);
        return label.mapRectToScene(label.textRect());
    }

    // Many tolerances below are fractions of this width, so that they grow with the stage.
    qreal width() const { return game->stage.area().width(); }
    qreal height() const { return game->stage.area().height(); }

    using Placed = std::vector<std::pair<QString, QRectF>>;
    // Keeps the name beside the rectangle, so that a failing column can say which two parts are at
    // odds.
    Placed boxes(const QStringList& names) const {
        Placed parts;
        for (const QString& name : names)
            parts.emplace_back(name, box(name));
        return parts;
    }

    /// Top to bottom, each clear of the one above.
    static void expectColumn(const Placed& parts) {
        // Neighbours are compared in pairs, so the order of the list is the order expected on the
        // screen. An overlap of up to half a unit passes: under a part that ends at 100, the next
        // may begin at 99.5. A list of one part has nothing to compare.
        for (std::size_t below = 1; below < parts.size(); ++below)
            EXPECT_GE(parts[below].second.top(), parts[below - 1].second.bottom() - 0.5)
                << qPrintable(parts[below - 1].first) << " over " << qPrintable(parts[below].first);
    }
    // Measures with edges(), so texts count by their letters. To compare the room that the layout
    // gives them, pass boxes(names) to the other overload.
    void expectColumn(const QStringList& names) const {
        Placed parts;
        for (const QString& name : names)
            parts.emplace_back(name, edges(name));
        expectColumn(parts);
    }
    /// Left to right, each clear of the one before, on one line and of one size.
    static void expectRow(const QList<Element*>& parts) {
        // The gap may be short by half a unit, but tops and sizes are held to 0.01, so a button
        // from another row or of another size fails.
        for (int next = 1; next < parts.size(); ++next) {
            const QRectF before = boxOf(*parts[next - 1]), after = boxOf(*parts[next]);
            EXPECT_GE(after.left(), before.right() - 0.5) << next;
            EXPECT_NEAR(after.top(), before.top(), 0.01) << next;
            EXPECT_NEAR(after.width(), before.width(), 0.01) << next;
            EXPECT_NEAR(after.height(), before.height(), 0.01) << next;
        }
    }

    // Checks the horizontal middle alone, against the stage and within one unit.
    void expectCentred(const QRectF& part) const { EXPECT_NEAR(part.center().x(), width() / 2, 1); }
    static void expectCentredIn(const QRectF& part, const QRectF& within, qreal tolerance) {
        EXPECT_NEAR(part.center().x(), within.center().x(), tolerance);
    }
    // Allows half a unit over on each side. contains() is false for an empty rectangle, so a part
    // that boxIn() did not find fails here.
    static void expectInside(const QRectF& part, const QRectF& within) {
        EXPECT_TRUE(within.adjusted(-0.5, -0.5, 0.5, 0.5).contains(part))
            << testing::PrintToString(part) << " in " << testing::PrintToString(within);
    }
};

TEST_P(PlacesTest, HintColumnsStandBesideTheFlagInTheirOrder) {
    game->openLevel(0, 14);
    const QStringList left{"socialHelpButton", "sentenceClueOneButton"};
    const QStringList right{"removeLetterButton", "showLetterButton", "completeAnswerHintButton"};
    // Eraser, magnifier, wand; on a tablet a button's lip reaches over the next one's top.
    for (const QStringList& column : {left, right}) {
        // Compared with the middle of the button above and not with its bottom, since neighbours
        // may overlap; expectColumn() would be too strict here.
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
        // The left column has two buttons, so the third on the right has no partner to line up
        // with.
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
    // For a button 100 high the step may be 90 to 120; below 100 the buttons overlap, which is
    // allowed for the lip mentioned above.
    EXPECT_GT(step, 0.9 * edges(right[0]).height());
    EXPECT_LT(step, 1.2 * edges(right[0]).height());
    EXPECT_NEAR(edges(right[0]).top(), flag.top(), 0.02 * width());
}

TEST_P(PlacesTest, TheAnswerStandsBetweenTheFlagAndTheKeypadOverTheFooter) {
    game->openLevel(0, 14);
    const QRectF keypad = edges("keypad");
    expectCentred(keypad);
    // The gap over the footer is a fixed share of the width: on a stage 480 wide it would be 5.76.
    EXPECT_NEAR(edges("GamePlayNormalFooter").top() - keypad.bottom(), 0.012 * width(), 0.5);
    const QList<Element*> tiles = game->all("letterTile");
    // The indices below rely on there being 14 tiles, so the test stops here if the count differs.
    ASSERT_EQ(tiles.size(), 14);
    for (int tile = 1; tile < 7; ++tile) // Two rows of seven, left to right.
        EXPECT_GT(tiles[tile]->sceneBoundingRect().left(), tiles[tile - 1]->sceneBoundingRect().right());
    // The second row is tied to the first by its opening tile: below tile 0 and flush with it on
    // the left.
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
    // The title itself is not measured; a third of the width stands for the room it takes, 160 on
    // a stage 480 wide.
    EXPECT_GT(edges("playButton").top(), width() / 3) << "under the title";
    const QRectF row[] = {edges("btnLeaderboard"), edges("btnSettings"), edges("btnStatistics")};
    expectCentred(row[1]);
    EXPECT_EQ(row[0].top(), row[1].top());
    EXPECT_EQ(row[2].top(), row[1].top());
    EXPECT_GT(row[1].left(), row[0].right());
    // The settings button is centred, so equal gaps on its two sides place the outer buttons
    // evenly around it. The gaps between the three rows are compared in the same way, from bottom
    // to top edge.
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
    // Index 1 exists because the ten solved levels have opened the second pack.
    EXPECT_GT(edges("bkgUnlockedImage", 1).top(), card.bottom() - 0.5) << "in pack order";
    // The points and then the solved count, each a heading over its figure, over the bar and the start.
    for (const char* figure : {"points", "taviks"}) {
        // The part names are put together from a stem: "points" gives "pointsHeader" and
        // "pointsData".
        const QRectF heading = edges(figure + QString("Header")), value = edges(figure + QString("Data"));
        EXPECT_LT(heading.center().y(), value.center().y()) << figure;
        EXPECT_LT(value.center().y(), edges("progressBar").top()) << figure;
        EXPECT_NEAR(heading.center().x(), value.center().x(), 0.01) << figure;
    }
    EXPECT_GE(edges("startButton").top(), edges("progressBar").bottom());
    EXPECT_NEAR(edges("pointsHeader").top(), edges("taviksHeader").top(), 0.01);
    EXPECT_NEAR(edges("pointsData").top(), edges("taviksData").top(), 0.01);
    EXPECT_GE(edges("taviksHeader").left(), edges("pointsHeader").right() - 0.5);
    // Without the half unit that expectInside() would grant: these parts must lie fully within the
    // card.
    for (const char* part : {"pointsHeader", "taviksData", "progressBar", "startButton"})
        EXPECT_TRUE(card.contains(edges(part))) << part;
}

TEST_P(PlacesTest, SettingsRowsFollowTheirSections) {
    game->tap("btnSettings");
    // Titles and rows go into one column, so a row that slipped into the wrong section shows as
    // being out of order.
    expectColumn({"socialLabel", "statistics", "highScores", "likeOnFb", "mediaLabel", "soundOnButton",
                  "vibrationOnButton", "localeDropDownList", "othersLabel", "rateUsButton",
                  "moreFreeAppsButton", "resetButton"});
    const QRectF first = edges("statistics");
    for (const char* row : {"highScores", "likeOnFb", "soundOnButton", "vibrationOnButton",
                            "localeDropDownList", "rateUsButton", "moreFreeAppsButton", "resetButton"}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(edges(row).left(), first.left());
        // The drop-down list has to share the left edge but not the size of the buttons.
        if (qstrcmp(row, "localeDropDownList") != 0) {
            EXPECT_EQ(edges(row).size(), first.size());
        }
    }
    // One step between the buttons of a section, and a title in a larger one between sections.
    const qreal step = edges("highScores").top() - first.top();
    // Pairs that a section title separates are left out, as their step is larger. The pair from
    // "statistics" to "highScores" is missing because it supplies the step.
    for (const auto& [upper, lower] : std::initializer_list<std::pair<const char*, const char*>>{
             {"highScores", "likeOnFb"},
             {"soundOnButton", "vibrationOnButton"},
             {"vibrationOnButton", "localeDropDownList"},
             {"rateUsButton", "moreFreeAppsButton"},
             {"moreFreeAppsButton", "resetButton"}})
        EXPECT_NEAR(edges(lower).top() - edges(upper).top(), step, 0.01 * width()) << upper << " " << lower;
    for (const char* title : {"socialLabel", "mediaLabel", "othersLabel"})
        expectCentred(edges(title));
    // The buttons share this one's left edge and size, so centring it settles them too.
    expectCentred(first);
}

TEST_P(PlacesTest, LockedCardsHoldTheirLinesInPlace) {
    game->tap("playButton");
    const QList<Element*> cards = game->all("bkgLockedImage");
    // The expected number comes from the game's own pack data: a pack that still needs solved
    // levels has to appear as a locked card.
    ASSERT_EQ(cards.size(), std::ranges::count_if(game->bus.packs(), [](const PackSummaryVO& pack) {
                  return pack.levelsRequiredToUnlock > 0;
              }));
    // Index 1 is the last open card, as ten solved levels open two packs. The locked ones have to
    // begin beneath it.
    EXPECT_GE(boxOf(*cards[0]).top(), edges("bkgUnlockedImage", 1).bottom() - 0.5) << "after the open ones";
    for (int card = 0; card < cards.size(); ++card) {
        SCOPED_TRACE(card);
        const QRectF back = boxOf(*cards[card]);
        expectCentred(back);
        EXPECT_NEAR(back.width(), edges("bkgUnlockedImage").width(), 0.5) << "as wide as an open card";
        // The first locked card has no locked one above it; its place was checked before the loop.
        if (card > 0) {
            EXPECT_GE(back.top(), boxOf(*cards[card - 1]).bottom() - 0.5);
        }
        // How many flags open it, across the card, over the level's number; both from its left edge.
        const QRectF title = box("lockedPackTitle", card), number = box("lockedPackReqLevels", card);
        EXPECT_NEAR(title.left(), back.left(), 0.5);
        EXPECT_NEAR(number.left(), back.left(), 0.5);
        EXPECT_NEAR(title.width(), back.width(), 0.01 * width());
        EXPECT_GE(number.top(), title.bottom() - 0.5);
        expectInside(title, back);
        expectInside(number, back);
    }
}

TEST_P(PlacesTest, LevelTilesStandInRowsOfFourWithTheirTicksAndStars) {
    startWith(50, {}, GetParam()); // The first pack solved, and the sixth open.
    std::set<int> difficulties;
    for (const int pack : {0, 5}) {
        SCOPED_TRACE(pack);
        // The bus supplies the expected difficulty and completion of each level, in the order in
        // which the tiles are expected. The taps then show the same pack on the screen.
        const std::vector<LevelSummaryVO> levels = game->bus.openPack(pack);
        game->tap("playButton");
        game->tap("row", pack);
        const QList<Element*> tiles = game->all("row");
        ASSERT_EQ(tiles.size(), levels.size());
        // More than eight tiles make sure that the first row is full and that tile 4 exists to
        // begin the second.
        ASSERT_GT(tiles.size(), 8);
        const QRectF first = boxOf(*tiles[0]);
        EXPECT_GE(first.top(), edges("LevelPackHeader").bottom());
        // The margin left of the first flag is set against the one right of the fourth. The flags
        // are used because tiles are wider than what they show.
        EXPECT_NEAR(boxIn(*tiles[0], "icon").left(), width() - boxIn(*tiles[3], "icon").right(),
                    0.01 * width())
            << "the flags stand in the middle, but for the whole pixels of the columns";
        // The first tile and these two steps predict the place of all the others, so an error
        // cannot creep along from tile to tile.
        const qreal across = boxOf(*tiles[1]).left() - first.left();
        const qreal down = boxOf(*tiles[4]).top() - first.top();
        EXPECT_GE(across, boxIn(*tiles[0], "icon").width());
        EXPECT_GE(down, first.height());
        for (int index = 0; index < tiles.size(); ++index) {
            SCOPED_TRACE(index);
            const QRectF tile = boxOf(*tiles[index]);
            // Tile 6 stands in column 6 % 4 = 2 and row 6 / 4 = 1. The integer division has to
            // come before the multiplication by `down`, or the tiles of a row would be expected on
            // a slope.
            EXPECT_NEAR(tile.left(), first.left() + index % 4 * across, 0.5);
            EXPECT_NEAR(tile.top(), first.top() + index / 4 * down, 0.5);
            EXPECT_EQ(tile.size(), first.size());

            const QRectF flag = boxIn(*tiles[index], "icon"), stars = boxIn(*tiles[index], "stars");
            expectInside(flag, tile);
            EXPECT_EQ(flag.width(), flag.height());
            // As many stars as the level is hard, in a strip under the flag's middle.
            const int difficulty = levels[index].difficulty;
            difficulties.insert(difficulty);
            // The strip holds square stars side by side: with difficulty 3 and a height of 10 it
            // is 30 wide.
            EXPECT_NEAR(stars.width(), difficulty * stars.height(), 0.5) << difficulty;
            EXPECT_GE(stars.top(), flag.bottom() - 0.5);
            expectCentredIn(stars, flag, 0.002 * width());
            // A solved level's tick lies over the flag's top right corner, in the tile's.
            const QRectF tick = boxIn(*tiles[index], "tick");
            // A missing tick comes back from boxIn() as a null rectangle, so this checks both that
            // solved levels have one and that unsolved levels do not.
            ASSERT_EQ(!tick.isNull(), levels[index].isCompleted);
            if (levels[index].isCompleted) {
                EXPECT_LT(tick.left(), flag.right());
                EXPECT_GT(tick.right(), flag.right());
                EXPECT_LE(tick.top(), flag.top());
                EXPECT_GT(tick.bottom(), flag.top());
                EXPECT_NEAR(tick.top(), tile.top(), 0.5);
                EXPECT_NEAR(tick.right(), tile.right(), 0.002 * width());
            }
        }
        // Two steps, from the level list over the pack list to home, where the next round taps the
        // play button again.
        game->back();
        game->back();
    }
    // Collected over both packs. Without all four difficulties, the width of some strip would have
    // gone unmeasured.
    EXPECT_EQ(difficulties, (std::set{1, 2, 3, 4})) << "every strip shows";
}

TEST_P(PlacesTest, EveryHeaderHoldsItsBackButtonTitleAndCounterInOneBar) {
    // wayIn starts from home, and depth is the number of back steps that undo it, so the two have
    // to be changed together. footer stays null for a screen whose footer is not checked.
    struct Visit {
        const char* header;
        std::function<void()> wayIn;
        int depth;
        const char* footer = nullptr;
    };
    const Visit visits[] = {
        {"LevelPacksHeader", [&] { game->tap("playButton"); }, 1, "LevelPacksFooter"},
        {"LevelPackHeader",
         [&] {
             game->tap("playButton");
             game->tap("row");
         },
         2, "LevelPackFooter"},
        {"GamePlayHeader", [&] { game->openLevel(0, 14); }, 3, "GamePlayNormalFooter"},
        {"SettingsHeader", [&] { game->tap("btnSettings"); }, 1},
        {"StatisticsViewHeader", [&] { game->tap("btnStatistics"); }, 1, "StatisticsViewFooter"},
        {"IAPHeader", [&] { game->tap("getHintsButton"); }, 1},
    };
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.header);
        visit.wayIn();
        // Gives the screen a second to settle before its parts are measured.
        game->wait(1);
        Element& header = game->part(visit.header);
        const QRectF bar = boxOf(header);
        // The bar's own height stands on both sides, so this checks the corner and the full width
        // and leaves the height open.
        EXPECT_EQ(bar, QRectF(0, 0, width(), bar.height()));
        const QRectF back = boxIn(header, "backButton"), counter = boxIn(header, "tavikSummary");
        expectInside(back, bar);
        expectInside(counter, bar);
        EXPECT_LT(back.left(), 0.1 * width()) << "at the left";
        EXPECT_NEAR(counter.right(), width(), 0.5) << "at the right";
        EXPECT_EQ(counter.top(), bar.top());
        // value(0) yields a null pointer for an empty list and the cast passes it on, so a missing
        // title stops at the assertion and is not dereferenced.
        const auto* title = qobject_cast<Label*>(StagePlayer::visibleParts(header, "headerTitle").value(0));
        ASSERT_NE(title, nullptr);
        // The letters have to clear the back button and the counter, whatever room the label
        // itself takes up.
        const QRectF words = title->mapRectToScene(title->textRect());
        expectCentred(words);
        EXPECT_GT(words.left(), back.right());
        EXPECT_LT(words.right(), counter.left());
        expectInside(words, bar);
        if (visit.footer) {
            // As with the header, the footer's own height is taken as given; what counts is that
            // it spans the width and ends at the bottom of the stage.
            EXPECT_EQ(box(visit.footer),
                      QRectF(0, height() - box(visit.footer).height(), width(), box(visit.footer).height()));
        }
        for (int step = 0; step < visit.depth; ++step)
            game->back();
    }
}

TEST_P(PlacesTest, FreeHintsStandInOneColumnWithTheDescriptionBesideItsTitle) {
    game->tap("getHintsButton");
    const QStringList column{"TapjoyTitle", "TapjoyBtn", "TapjoyPrice", "FbTitle", "FbLikeBtn"};
    // Compares the boxes and not the letters, since it is the room given by the layout that must
    // not overlap.
    expectColumn(boxes(column));
    for (const QString& name : column) {
        EXPECT_NEAR(box(name).left(), box(column[0]).left(), 0.01) << qPrintable(name) << " at the title's x";
    }
    const QRectF title = box("TapjoyTitle"), button = box("TapjoyBtn"), caption = box("TapjoyPrice");
    // The caption belongs to its button: nearer under it than anything else in the column is to its upper
    // neighbour.
    const qreal captionGap = caption.top() - button.bottom();
    EXPECT_LT(captionGap, button.top() - title.bottom());
    EXPECT_LT(captionGap, box("FbTitle").top() - caption.bottom());
    EXPECT_LT(captionGap, box("FbLikeBtn").top() - box("FbTitle").bottom());
    // The description stands on the right of its title, from within the title's line, over the button.
    const QRectF description = box("TapjoyDesc");
    EXPECT_GE(description.left(), title.right() - 0.5);
    EXPECT_LE(description.right(), width() + 0.5);
    EXPECT_GT(description.top(), title.top());
    EXPECT_LT(description.top(), title.bottom());
    EXPECT_LE(description.bottom(), button.top() + 0.5);
    // Under the banner, which hangs from the header across the screen.
    const QRectF header = edges("IAPHeader"), banner = edges("banner");
    EXPECT_NEAR(banner.top(), header.bottom(), 0.5);
    EXPECT_EQ(banner.width(), width());
    EXPECT_LE(banner.bottom(), title.top() + 0.5);
    const QRectF like = box("FbLikeBtn");
    // The size can be taken before scrolling, but the position has to be read again afterwards, as
    // the checks below do.
    EXPECT_EQ(like.width(), like.height()) << "square";
    // Where the screen ends above the like button, it is reached by scrolling.
    Scroller* scroller = Scroller::around(&game->part("FbLikeBtn"));
    ASSERT_NE(scroller, nullptr);
    scroller->scrollTo(scroller->maxScrollPosition());
    EXPECT_LE(box("FbLikeBtn").bottom(), height());
    EXPECT_GE(box("FbLikeBtn").top(), header.bottom());
}

TEST_P(PlacesTest, StatisticsSectionsFollowEachOtherWithTheirFiguresInColumns) {
    game->tap("btnStatistics");
    // Each entry in rows is a stem from which the names of the line, the figure and the share are
    // built. The order of the sections matters as well: it gives the index of the card and the
    // expected order down the screen.
    struct Section {
        const char* group;
        const char* title;
        QStringList rows;
    };
    const Section sections[] = {
        {"tavikStatisticsVGroup", "taviks", {"guessedTaviks", "points", "stars"}},
        {"levelStatisticsVGroup", "levels", {"guessTries", "unlockedLevels", "fullComplete"}},
        {"hintStatisticsVGroup", "hints", {"unusedHints", "usedHints"}},
        {"otherStatisticsVGroup", "other", {"firstRun", "appSince"}},
    };
    // "points" becomes "pointsCount", but "firstRun" becomes "firstRunDate".
    const auto valueOf = [](const QString& row) { return row + (row == "firstRun" ? "Date" : "Count"); };
    // Taken from the first row and then held against the rows of all four sections, so that the
    // columns run straight through the cards.
    const qreal captionX = box("guessedTaviks").left(), valueX = box(valueOf("guessedTaviks")).left();
    const qreal sharesEnd = letters("guessedTaviksPercentage").right();
    // The bottom edge of whatever came last: the header at first, then the group before. It is
    // moved on in each round, so the sections must follow in the listed order.
    qreal above = edges("StatisticsViewHeader").bottom();
    for (int index = 0; index < std::ssize(sections); ++index) {
        const Section& section = sections[index];
        SCOPED_TRACE(section.group);
        const QRectF group = box(section.group), card = edges("card", index);
        EXPECT_GE(group.top(), above - 0.5);
        above = group.bottom();
        expectCentred(card);
        expectCentred(letters(section.title));
        // The title takes place 0 and the rows follow from 1, which is why the step is measured
        // further down between places 1 and 2.
        Placed column{{section.title, box(section.title)}};
        for (const QString& row : section.rows) {
            SCOPED_TRACE(qPrintable(row));
            const QRectF line = box(row + "HGroup");
            column.emplace_back(row, line);
            expectInside(line, group);
            // The caption, the figure and its share, left to right on the row's line.
            const QRectF caption = box(row), value = box(valueOf(row));
            EXPECT_NEAR(caption.left(), captionX, 0.01);
            EXPECT_NEAR(value.left(), valueX, 0.01);
            // Compares the letters, because a caption's box may be wider than its text, and it is
            // the words that must not run into the figure.
            EXPECT_GE(letters(valueOf(row)).left(), letters(row).right());
            EXPECT_NEAR(caption.center().y(), line.center().y(), 0.5);
            EXPECT_NEAR(value.center().y(), line.center().y(), 0.5);
            // Not all rows need a share; where one is shown, its right edge has to match that of
            // the first row.
            if (game->sees(row + "Percentage")) {
                EXPECT_GE(letters(row + "Percentage").left(), letters(valueOf(row)).right());
                EXPECT_NEAR(letters(row + "Percentage").right(), sharesEnd, 0.5);
                EXPECT_NEAR(box(row + "Percentage").center().y(), line.center().y(), 0.5);
            }
            expectInside(letters(row), card);
            expectInside(letters(valueOf(row)), card);
        }
        expectColumn(column);
        // Starts at 2, as the distance from the title to the first row may differ from the step
        // between rows. A section with two rows has one step and so nothing to compare it with.
        for (std::size_t row = 2; row < column.size(); ++row)
            EXPECT_NEAR(column[row].second.top() - column[row - 1].second.top(),
                        column[2].second.top() - column[1].second.top(), 0.5)
                << "one step between the rows";
    }
    // The last card comes up over the footer.
    Scroller* scroller = Scroller::around(&game->part("otherStatisticsVGroup"));
    ASSERT_NE(scroller, nullptr);
    scroller->scrollTo(scroller->maxScrollPosition());
    // Card 3 belongs to the last of the four sections. It is measured again here because scrolling
    // has moved it.
    EXPECT_LE(edges("card", 3).bottom(), edges("StatisticsViewFooter").top());
}

TEST_P(PlacesTest, TheLevelUpNoticeStacksItsPartsWithTheCloseMarkAboveThem) {
    // SetUp() has already begun a game with ten solved levels. That one is ended first, then its
    // storage is removed, and the new game starts with nine.
    quit();
    runtime.storage.removeRecursively();
    startWith(9, 300, GetParam()); // One short of the second level.
    // Index 9 is the tenth level. Solving it makes ten, which opens the second pack and brings up
    // the notice.
    game->openLevel(0, 9);
    game->type("SPAIN");
    game->wait(2);
    ASSERT_TRUE(game->sees("btnContinue"));
    // The pop-up fills the stage, so its parts can be checked against the stage itself.
    EXPECT_EQ(boxOf(*game->stage.topPopUp()), game->stage.area());
    const QStringList stack{"txtTitle", "sprInfo", "txtSummary", "txtDescription", "btnContinue"};
    expectColumn(boxes(stack));
    for (const QString& part : stack) {
        // The column was checked by boxes; centring goes by edges(), so that a text has to have
        // its letters in the middle.
        expectCentred(edges(part));
        expectInside(edges(part), game->stage.area());
    }
    const QRectF close = box("sprClose"), picture = box("sprInfo");
    EXPECT_EQ(close.width(), close.height());
    EXPECT_GE(close.left(), picture.right()) << "on the right";
    EXPECT_LE(close.bottom(), picture.top()) << "above the picture";
    EXPECT_LT(close.top(), letters("txtTitle").top()) << "and the title";
    expectInside(close, game->stage.area());
}

TEST_P(PlacesTest, DialogsHoldTheirTextsOverARowOfButtons) {
    // hints is the stock that the game starts with. It decides what the same button opens: with
    // 300 the offer of a hint, with 0 the notice that none are left.
    struct Dialog {
        const char* name;
        int hints;
        std::function<void(const Game&)> open;
        QStringList texts;   ///< Top to bottom.
        QStringList buttons; ///< Left to right.
        bool acrossTheScreen = false;
    };
    // The name is captured by value, because the returned function runs later, when this parameter
    // no longer exists.
    const auto toHint = [](const char* button) {
        return [button](const Game& game) {
            game.openLevel(0, 14);
            game.tap(button);
        };
    };
    const Dialog dialogs[] = {
        {"hint",
         300,
         toHint("showLetterButton"),
         {"MessageTextArea", "CostTextArea"},
         {"hintBoxOKButton", "hintBoxCancelButton"}},
        {"no hints",
         0,
         toHint("showLetterButton"),
         {"CostTextArea", "MessageTextArea"},
         {"hintFinishedBoxOKButton", "hintFinishedBoxCancelButton"},
         true},
        {"ask a friend",
         300,
         toHint("socialHelpButton"),
         {"socialBoxLabel"},
         {"socialHelpBoxFBButton", "socialHelpTwitterButton", "socialHelpCancelButton"}},
        {"exit",
         300,
         [](const Game& game) { game.back(); },
         {"MessageTextArea"},
         {"exitConfirmationOkButton", "exitConfirmationCancelButton"}},
        {"reset",
         300,
         [](const Game& game) {
             game.tap("btnSettings");
             game.tap("resetButton");
         },
         {"MessageTextArea"},
         {"hintBoxResetButton", "hintBoxCancelButton"}},
    };
    for (const Dialog& dialog : dialogs) {
        SCOPED_TRACE(dialog.name);
        // Starting anew for each dialog leaves nothing open from the one before and sets the stock
        // of hints.
        startWith(10, dialog.hints, GetParam());
        dialog.open(*game);
        game->wait(1);
        ASSERT_NE(game->stage.topPopUp(), nullptr);
        const QRectF card = boxOf(*game->stage.topPopUp());
        EXPECT_NEAR(card.center().x(), width() / 2, 0.5);
        EXPECT_NEAR(card.center().y(), height() / 2, 0.5);
        if (dialog.acrossTheScreen) {
            EXPECT_EQ(card.width(), width());
        }

        // The first button is added below as the last entry, so the buttons must lie under the
        // lowest text. expectRow() then ties the others to the first one's line.
        Placed column = boxes(dialog.texts);
        for (const QString& text : dialog.texts) {
            expectCentredIn(box(text), card, 0.5);
            expectInside(box(text), card);
        }
        QList<Element*> buttons;
        for (const QString& button : dialog.buttons) {
            buttons.append(&game->part(button));
            expectInside(box(button), card);
        }
        column.emplace_back("buttons", boxOf(*buttons.front()));
        expectColumn(column);
        expectRow(buttons);
        // The first and last buttons united span the whole row, so it is the row that has to be
        // centred and not any single button.
        const QRectF row = boxOf(*buttons.front()) | boxOf(*buttons.back());
        expectCentredIn(row, card, 0.005 * width());
        EXPECT_GT(row.top(), card.center().y()) << "in the lower half";
    }
}

TEST_P(PlacesTest, TheClueAndTheEnlargedFlagStandInTheMiddle) {
    game->openLevel(0, 14);
    game->buyHint("sentenceClueOneButton");
    game->wait(1);
    const QRectF note = boxOf(*game->stage.topPopUp());
    expectCentred(note);
    expectInside(box("SentenceClueBoxLabel"), note);
    EXPECT_LE(note.bottom(), edges("answerBox").top()) << "over the answer";
    // The note is put away before the flag is tapped, so that what is measured next is the
    // enlarged flag.
    game->tap("popUp");

    game->tap("tavik");
    game->wait(1);
    const QRectF flag = box("presentTavik"), button = box("closeButton");
    EXPECT_NEAR(flag.center().x(), width() / 2, 0.5);
    EXPECT_NEAR(flag.center().y(), height() / 2, 0.5);
    expectCentred(button);
    // Ties the button to the lower part of the picture or below it; it may overlap the flag.
    EXPECT_GT(button.top(), flag.center().y());
    expectInside(button, game->stage.area());
}

TEST_P(PlacesTest, TheLanguageListDropsItsRowsInOrderUnderItsBox) {
    game->tap("btnSettings");
    game->tap("localeDropDownList");
    game->wait(1);
    const QRectF list = box("localeDropDownList");
    const QList<Element*> rows = game->all("localeItem");
    // The loop reads names from LANGUAGES by the index of the row, so the two have to be of one
    // length. ssize() gives a signed number to match the list's size.
    ASSERT_EQ(rows.size(), std::ssize(StringLocaliserUtility::LANGUAGES));
    const QRectF first = boxOf(*rows[0]);
    // The first two rows set the step, and row 3, say, is then expected at the first top plus
    // three steps, so small errors cannot add up down the list.
    const qreal step = boxOf(*rows[1]).top() - first.top();
    EXPECT_GE(first.top(), list.bottom() - 0.5) << "under the closed list";
    EXPECT_GE(step, first.height() - 0.5);
    for (int index = 0; index < rows.size(); ++index) {
        SCOPED_TRACE(index);
        const QRectF row = boxOf(*rows[index]);
        EXPECT_EQ(game->textOf(*rows[index]), StringLocaliserUtility::LANGUAGES.at(index).name);
        EXPECT_NEAR(row.left(), list.left(), 0.5);
        EXPECT_NEAR(row.width(), list.width(), 0.5);
        EXPECT_NEAR(row.top(), first.top() + index * step, 0.5);
        // The flag as high as the row and half its width from the edge, the name beside it.
        const QRectF flag = boxIn(*rows[index], "bkgLocale"), name = boxIn(*rows[index], "txtLocale");
        EXPECT_EQ(flag.width(), flag.height());
        EXPECT_NEAR(flag.height(), row.height(), 0.01);
        // A flag 40 wide has to begin 20 from the row's left edge.
        EXPECT_NEAR(flag.left() - row.left(), flag.width() / 2, 0.01);
        EXPECT_GE(name.left(), flag.right());
        expectInside(name, row);
    }
    EXPECT_LE(boxOf(*rows.last()).bottom(), height() + 0.5) << "on the screen";
}

// Names each run after its size, in the form 480x800. GoogleTest needs the names within a suite to
// differ, so another shape must not repeat a size already listed.
INSTANTIATE_TEST_SUITE_P(, PlacesTest, testing::Values(TALL, WIDE), [](const auto& run) {
    return std::to_string(run.param.width()) + "x" + std::to_string(run.param.height());
});

} // namespace

} // namespace tavik
