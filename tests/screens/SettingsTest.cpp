/*
 * Works the settings and statistics screens by taps and checks the visible text, the sounds heard,
 * the pages opened and the saved game. A second `start` or `openSettings` within a test acts as a
 * restart over the same stored state, which is how the tests show that a choice is kept. Progress
 * that a test needs in advance is put in place before the screen that shows it is opened.
 */
#include "common/view/components/screens/HomeView.h"
#include "common/view/components/screens/SettingsView.h"
#include "fixtures/GameFixture.h"

namespace tavik {

namespace {

using testing::ElementsAre;

class SettingsTest : public GameFixture {
protected:
    void openSettings() {
        start();
        game->tap("btnSettings");
    }
};

TEST_F(SettingsTest, TheSoundSwitchClicksOnceEitherWayAndIsKept) {
    openSettings();
    // The visible button names the current state, so each tap swaps it for the other. The three
    // taps turn the sound off, on and off again, and the click is heard even when the tap silences
    // the game.
    for (const char* button : {"soundOnButton", "soundOffButton", "soundOnButton"}) {
        runtime.heard.clear();
        game->tap(button);
        EXPECT_THAT(runtime.heard, ElementsAre("button_click")) << button;
    }
    runtime.heard.clear();
    openSettings();
    // The sound was left off, so the restart and the tap on "btnSettings" are silent.
    EXPECT_THAT(runtime.heard, ElementsAre());
    EXPECT_TRUE(game->sees("soundOffButton") && game->sees("vibrationOnButton"));
    EXPECT_FALSE(game->sees("soundOnButton") || game->sees("vibrationOffButton"));
}

TEST_F(SettingsTest, TheSwitchesSurviveAVisitToTheStatisticsAndARestart) {
    openSettings();
    game->tap("soundOnButton");
    game->tap("vibrationOnButton");
    game->tap("statistics");
    game->back();
    EXPECT_TRUE(game->sees("vibrationOffButton"));
    // Leaves the sound on and the vibration off, so a restart that reset both or mixed them up
    // would show.
    game->tap("soundOffButton");

    openSettings();
    EXPECT_TRUE(game->sees("soundOnButton") && game->sees("vibrationOffButton"));
}

TEST_F(SettingsTest, ALanguageTakesEffectAtOnceAndIsKept) {
    openSettings();
    game->chooseLanguage(1);
    EXPECT_EQ(game->text("localeDropDownList"), "German");
    EXPECT_EQ(game->text("statistics"), "Statistik");
    game->tap("soundOnButton");
    EXPECT_EQ(game->text("soundOffButton"), "Ton aus");

    // A marker written straight to memory: if choosing the selected row again were stored, it
    // would be replaced by "de".
    game->bus.memory().setCurrentLocale("untouched");
    game->chooseLanguage(1);
    EXPECT_EQ(saved().currentLocale, "untouched") << "the selected item again is no change";
    // The codes must stand in the order of the list's rows, since `row` counts along with them.
    // Italian comes last and is therefore the language after the restart.
    for (int row = 0; const char* code : {"en", "de", "fr", "pl", "es", "sv", "it"}) {
        game->chooseLanguage(row++);
        EXPECT_EQ(saved().currentLocale, code);
    }

    start();
    EXPECT_EQ(game->text("playButton"), "Gioca");
    game->tap("btnSettings");
    // After a restart the list shows its prompt, not the language in use.
    EXPECT_EQ(game->text("localeDropDownList"), "Select a language");
}

TEST_F(SettingsTest, TheOpenListClosesWithoutAChoiceAtATapBesideItOrTheBackKey) {
    openSettings();
    game->tap("localeDropDownList");
    // With the list open, this tap only closes it; had it also left the screen, the check for
    // `SettingsView` would fail.
    game->tap("backButton");
    game->tap("localeDropDownList");
    game->back();
    EXPECT_TRUE(game->isOn<SettingsView>());
    EXPECT_FALSE(game->sees("localeItem"));
    EXPECT_EQ(game->text("localeDropDownList"), "Select a language");
}

TEST_F(SettingsTest, TheLanguageListOpensOverNothingThatLeadsToIt) {
    for (const QSize size : {TALL, WIDE}) {
        SCOPED_TRACE(size.height());
        start(size);
        game->tap("btnSettings");
        game->tap("localeDropDownList");
        // Scene rectangles are compared in both window shapes: the list must end inside the window
        // and leave the header, the label and the vibration switch uncovered.
        const QRectF list = game->part("dropDown").sceneBoundingRect();
        EXPECT_LE(list.bottom(), size.height());
        for (const char* part : {"headerTitle", "mediaLabel", "vibrationOnButton"})
            EXPECT_FALSE(list.intersects(game->part(part).sceneBoundingRect())) << part;
    }
}

TEST_F(SettingsTest, OnlyAConfirmedResetErasesAndTheHeaderShowsItAtOnce) {
    startWith(3, 7);
    game->tap("btnSettings");
    game->tap("soundOnButton");
    game->chooseLanguage(1);
    game->tap("resetButton");
    game->tap("hintBoxCancelButton");
    EXPECT_FALSE(game->sees("resetBoxMask"));
    game->tap("resetButton");
    // The back key drops the box and returns to the home screen without erasing, so the next step
    // has to open the settings again.
    game->back();
    EXPECT_EQ(game->stage.topPopUp(), nullptr);
    EXPECT_EQ(saved().hintsCount, 7);

    game->tap("btnSettings");
    game->tap("resetButton");
    game->tap("hintBoxResetButton");
    EXPECT_EQ(game->solvedInHeader(), "0");
    EXPECT_EQ(game->hintsInHeader(), "300");
    // The open screen keeps showing the switch as it was set, while the language and volume
    // checked below are back at their defaults.
    EXPECT_TRUE(game->sees("soundOffButton"));
    game->back();
    EXPECT_EQ(game->text("playButton"), "Play");
    EXPECT_EQ(runtime.volume, 1);
}

TEST_F(SettingsTest, TheStoreRowsOpenTheirPagesWithoutAProbe) {
    openSettings();
    game->tap("rateUsButton");
    game->tap("moreFreeAppsButton");
    // `ElementsAre` also fixes the order: the rating page first, then the page with more apps.
    EXPECT_THAT(runtime.opened, ElementsAre(ConfigVO::TAVIK_QUIZ_URL, ConfigVO::VENDRAL_GAMES_URL));
    EXPECT_THAT(world.calls, ElementsAre());
}

TEST_F(SettingsTest, TheStatisticsShowEveryFigureInItsRow) {
    prepareProgress(runtime, [](const BusPlayer& player) {
        player.solveUpTo(12);
        player.memory().spendHints(27);
    });
    // The first day counts too, so two days later the screen says "3 days".
    runtime.clock = runtime.clock.addDays(2);
    start();
    game->tap("btnStatistics");
    // Percentages are rounded up: 12 of 147 is 8.2 and shows as 9%, 12 of 373 is 3.2 and shows as
    // 4%.
    EXPECT_EQ(game->text("tavikStatisticsVGroup"),
              "Taviks|Guessed|12/147|9%|Points|12/373|4%|Stars|12/373|4%");
    EXPECT_EQ(game->text("levelStatisticsVGroup"), "Levels|Guesses|12|Unlocked|2/7|Completed|0/7");
    EXPECT_EQ(game->text("hintStatisticsVGroup"), "Hints|Unused|287|Used|27|9%");
    EXPECT_EQ(game->text("otherStatisticsVGroup"), "Other|First played|5/3/2014|Playing for|3 days");
}

} // namespace

} // namespace tavik
