/*
 * Plays the game through taps, drags and keys, and checks which screen shows, what its parts say
 * and how far its lists have scrolled. The tests get `game` by calling start() or startWith() from
 * the fixture, and some call it again midway to go on with another window size or number of solved
 * levels. Parts are looked up by name, with a zero-based index where several share one. Steps
 * build on each other: a back step or a tap on a row makes sense only on the screen that the steps
 * before it have reached.
 */
#include "common/view/builders/ImageFactory.h"
#include "common/view/components/gameplay/Gameplay.h"
#include "common/view/components/screens/HomeView.h"
#include "common/view/components/screens/LevelPackView.h"
#include "common/view/components/screens/LevelPacksView.h"
#include "fixtures/GameFixture.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace tavik {

namespace {

using testing::ElementsAre;

class NavigationTest : public GameFixture {
protected:
    // Answers for the screen showing at the moment of the call, so ask again after moving between
    // the two lists instead of keeping the reference. Any screen other than LevelPacksView is
    // searched for "levelList".
    Scroller& list() const {
        return game->part<Scroller>(game->isOn<LevelPacksView>() ? "levelPacks" : "levelList");
    }
};

TEST_F(NavigationTest, HomePlacesItsButtonsByShape) {
    // Looks the part up in `game` at each call, so the same lambda serves both window sizes below.
    const auto expectAt = [&](const char* name, qreal x, qreal y) {
        EXPECT_NEAR(game->part(name).x(), x, 0.001) << name;
        EXPECT_NEAR(game->part(name).y(), y, 0.001) << name;
    };
    start({480, 800});
    expectAt("playButton", 97.2, 229.8573);
    expectAt("btnStatistics", 284.532, 425.8893);
    start({600, 800});
    expectAt("getHintsButton", 121.4844, 376.6483);
    expectAt("btnLeaderboard", 172.6275, 483.6833);
}

TEST_F(NavigationTest, FromHomeToASolvedLevelAndBackWithEverythingUpdated) {
    start();
    // Indices count from zero: level 24 is the last of the 25 in the first pack, and the tenth
    // tile or card elsewhere would be index 9.
    game->openLevel(0, 24);
    game->type("KENYA");
    game->tap("backButton");

    EXPECT_EQ(game->text("headerTitle"), "Level 1");
    EXPECT_EQ(game->solvedInHeader(), "1");
    ASSERT_EQ(game->all("tick").size(), 1);
    // One tick in all, and it hangs on row 24, so marking the wrong level would show even though
    // the count is right.
    EXPECT_EQ(game->part("tick").parentItem(), &game->part("row", 24));
    EXPECT_EQ(game->part<Picture>("stars", 24).source(), ImageFactory::getImageClass("IMG_SPR_STAR2"));
    EXPECT_EQ(game->part<Picture>("stars", 0).source(), ImageFactory::getImageClass("IMG_SPR_ALPHASTAR1"));

    game->tap("backButton");
    // One solved of 25 gives 4%. The second pack opens at ten solved levels, so nine are left.
    EXPECT_EQ(game->text("row", 0), "Points|2|Taviks|1/25|4%|Start");
    EXPECT_EQ(game->text("row", 1), "Answer 9 Taviks to Unlock|Level 2");
    game->tap("backButton");
    EXPECT_TRUE(game->isOn<HomeView>());
}

TEST_F(NavigationTest, TheListShowsTenCardsUntilAllSevenPacksAreOpen) {
    // With 12 solved, 12 of 25 gives 48% and Level 10, which takes 130, still needs 130 - 12 =
    // 118. lastCard is compared with the end of the last card's text; what stands before it is
    // left open.
    const struct {
        int solved, cards, open;
        const char *firstPercentage, *lastCard;
    } cases[] = {
        {0, 10, 1, "0%", "Answer 130 Taviks to Unlock|Level 10"},
        {12, 10, 2, "48%", "Answer 118 Taviks to Unlock|Level 10"},
        {65, 7, 7, "100%", "|0/14|0%|Start"},
        {147, 7, 7, "100%", "|14/14|100%|Start"},
    };
    for (const auto& [solved, cards, open, firstPercentage, lastCard] : cases) {
        SCOPED_TRACE(solved);
        startWith(solved);
        game->tap("playButton");
        ASSERT_EQ(game->all("row").size(), cards);
        EXPECT_EQ(game->all("startButton").size(), open);
        EXPECT_EQ(game->text("percentage"), firstPercentage);
        EXPECT_TRUE(game->text("row", cards - 1).endsWith(lastCard)) << game->text("row", cards - 1);
        // The middle of the letters and not of the label is compared, since "Level 10" is wider
        // than "Level 2" and a shared left edge would pass unnoticed.
        QList<qreal> numberCentres; // Level 10 as well as Level 2.
        for (Element* part : game->all("lockedPackReqLevels"))
            numberCentres.append(part->x() + qobject_cast<Label*>(part)->textRect().center().x());
        // Once all packs are open there are no locked cards, and max() and min() must not be
        // called on an empty range.
        if (!numberCentres.isEmpty()) {
            EXPECT_LT(std::ranges::max(numberCentres) - std::ranges::min(numberCentres), 1);
        }

        // The last open pack: with 7 open this is button 6, and it leads to "Level 7".
        game->tap("startButton", open - 1);
        EXPECT_EQ(game->text("headerTitle"), QString("Level %1").arg(open));
    }
}

TEST_F(NavigationTest, ALockedCardOnlyShakesAndEndsInPlace) {
    start();
    game->tap("playButton");
    const Element& picture = game->part("bkgLockedImage");
    // The second tap comes while the picture is still off its place. Finding the same offset 0.07
    // seconds later shows that the shake starts over and does not add to the first.
    for (int tap = 0; tap < 2; ++tap) {
        game->tap("row", 1);
        game->wait(0.07);
        EXPECT_NEAR(picture.x(), 5.5, 0.5);
    }
    game->wait(0.5);
    EXPECT_EQ(picture.x(), 0);
    EXPECT_TRUE(game->isOn<LevelPacksView>());
}

TEST_F(NavigationTest, ScrollPositionsAreKeptOnReturnAndDroppedOnANewVisit) {
    startWith(20);
    game->tap("playButton");
    // Dragging from 600 up to 450 scrolls by 150, one for one; the drag of 200 in the level list
    // is told apart from it below.
    game->drag({240, 600}, {240, 450});
    game->tap("row", 2);
    game->drag({240, 600}, {240, 400});
    game->tap("row", 9);
    EXPECT_EQ(game->bus.level().packIndex, 2);

    game->back();
    EXPECT_EQ(list().scrollPosition(), 200);
    game->back();
    EXPECT_EQ(list().scrollPosition(), 150);
    // Opening the pack from the list counts as a new visit and starts at the top, whereas going
    // back above kept the position.
    game->tap("row", 2);
    EXPECT_EQ(list().scrollPosition(), 0);
    game->back();
    game->back();
    game->tap("playButton");
    EXPECT_EQ(list().scrollPosition(), 0);
}

TEST_F(NavigationTest, TheLastRowScrollsClearOfTheFooter) {
    for (const QSize size : {TALL, WIDE, QSize(540, 960)}) {
        start(size);
        game->tap("playButton");
        for (const char* footer : {"LevelPacksFooter", "LevelPackFooter"}) {
            list().scrollTo(list().maxScrollPosition());
            const Element& last = *game->all("row").last();
            // Measured by the row's children, mapped to the scene, so that it can be compared with
            // the footer's position.
            EXPECT_LT(last.mapRectToScene(last.childrenBoundingRect()).bottom(), game->part(footer).y());
            // The first time round this opens the level list, whose footer is checked next, and
            // list() then finds the other scroller.
            game->tap("row", 0);
        }
    }
}

TEST_F(NavigationTest, TheBackKeyPopsEveryScreenWithoutAskingToExit) {
    start();
    // Each tap goes one screen deeper, so the length of a route is also the number of back steps
    // to home.
    const QList<QStringList> routes = {
        {"playButton", "row", "row"}, {"getHintsButton"}, {"btnStatistics"}, {"btnSettings", "statistics"}};
    for (const QStringList& route : routes) {
        for (const QString& part : route)
            game->tap(part);
        for (qsizetype depth = route.size(); depth > 0; --depth) {
            EXPECT_FALSE(game->isOn<HomeView>());
            // Alternates the two keys: a route of three is left by Back, Escape, Back.
            game->key(depth % 2 ? Qt::Key_Back : Qt::Key_Escape);
        }
        EXPECT_TRUE(game->isOn<HomeView>());
        EXPECT_EQ(game->stage.topPopUp(), nullptr);
    }

    // Sent directly, so that the accepted flag of this very event can be read afterwards.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Back, {});
    QApplication::sendEvent(&game->stage, &release);
    EXPECT_TRUE(release.isAccepted()) << "or the platform would end the application";
}

TEST_F(NavigationTest, OnlyOkInTheExitBoxEndsTheGame) {
    // Set before start(), so that the game finds it when it comes up; "Abbrechen" below shows that
    // it took effect.
    runtime.deviceLanguage = "de";
    start();
    game->key(Qt::Key_Menu);
    EXPECT_EQ(game->stage.topPopUp(), nullptr);

    const std::function<void()> waysOut[] = {
        [&] { game->back(); },
        [&] { game->key(Qt::Key_Menu); },
        [&] { game->tap("exitConfirmationCancelButton"); },
    };
    for (const auto& wayOut : waysOut) {
        game->back();
        EXPECT_EQ(game->all("exitConfirmMask").size(), 1);
        EXPECT_EQ(game->text("exitConfirmationCancelButton"), "Abbrechen");
        wayOut();
        EXPECT_FALSE(game->sees("exitConfirmMask") || game->sees("popUp") || runtime.hasExited);
    }
    game->back();
    game->tap("exitConfirmationOkButton");
    EXPECT_TRUE(runtime.hasExited);
}

TEST_F(NavigationTest, TheExitBoxDimsWhateverLiesBeneathIt) {
    start();
    auto& beneath = createPopUp<PopUp>(QRectF(0, 0, 480, 100));
    beneath.setBackground(Qt::white);
    beneath.open();
    // The pop-up covers the top 100 units, so the first point lies on it and the second on the
    // screen behind it.
    const auto shades = [&] {
        const QImage shown = game->stage.grab().toImage();
        return std::pair{shown.pixelColor(game->inWindow({5, 5})),
                         shown.pixelColor(game->inWindow({5, 700}))};
    };
    const auto [popUp, screen] = shades();
    ASSERT_EQ(popUp, Qt::white);

    game->back();
    ASSERT_TRUE(game->sees("exitConfirmationOkButton"));
    const auto [dimmedPopUp, dimmedScreen] = shades();
    // White has a lightness of 255, so the dimmed pop-up must come out below 153.
    EXPECT_LT(dimmedPopUp.lightness(), 0.6 * popUp.lightness());
    EXPECT_LT(dimmedScreen.lightness(), 0.6 * screen.lightness());
}

} // namespace

} // namespace tavik
