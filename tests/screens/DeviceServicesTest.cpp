/*
 * Drives the leaderboard, social sharing, the hint offer and the rating prompt by tapping named
 * parts, then checks the pop-ups, the links and clipboard that `runtime` records, and the saved
 * files. Taps that need replies go through `tapOnline`, while `launch` and `passDays` play a user
 * who leaves, returns and lets days go by. A further `start` begins a new run over the same
 * storage, so debts and rating counts survive it; `quit` and emptying the storage give a blank
 * device. The offer's tests follow one chain: tap the offer, visit, regain focus, close the sheet,
 * and find the hints saved.
 */
#include "ImageData.h"
#include "common/view/components/screens/HomeView.h"
#include "common/view/components/screens/IAPView.h"
#include "fixtures/GameFixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrlQuery>

namespace tavik {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The services that the game ships with, behind a scripted network.
class DeviceServicesTest : public GameFixture {
protected:
    // The replies are delivered before it returns, so what the tap brings can be checked on the
    // next line.
    void tapOnline(const QString& part) {
        game->tap(part);
        answerAll();
    }

    // A launch is the focus lost and regained. `start` counts as one too, so `start` and
    // `launch(3)` make four.
    void launch(int times) {
        for (int count = 0; count < times; ++count) {
            game->setFocused(false);
            game->setFocused(true);
        }
    }
    void passDays(int days) { runtime.clock = runtime.clock.addDays(days); }
    bool isAskedToRate() const { return game->sees("rateButton"); }

    // Reaches both thresholds at once: `start` and three returns make four launches, and the fifth
    // comes on the third day. The assertion ends this helper alone, not the test that calls it.
    void bringUpRatePrompt() {
        start();
        launch(3);
        passDays(3);
        launch(1);
        ASSERT_TRUE(isAskedToRate());
    }
};

TEST_F(DeviceServicesTest, TheBoardOpensOnceAndKeepsTheBestScoreThroughAReset) {
    startWith(4);
    // This tap's request is still unanswered when the next tap comes, so the replies to both
    // arrive together and must open one sheet.
    game->tap("btnLeaderboard");
    tapOnline("btnLeaderboard");
    EXPECT_EQ(game->text("latestScore"), "4");
    // A single Back must clear the stage: a second sheet would still be on top, and a Back too
    // many would bring up the exit box.
    game->back();
    EXPECT_EQ(game->stage.topPopUp(), nullptr) << "neither a second sheet nor the exit box";

    // The reset takes the progress but not the board's memory: with one level solved afterwards,
    // the latest score is 1 and the best is still 4.
    game->bus.send(SettingsEvent{SettingsEvent::RESET_GAME_DATA});
    startWith(1);
    game->tap("btnSettings");
    tapOnline("highScores");
    EXPECT_EQ(game->text("latestScore"), "1");
    EXPECT_EQ(game->text("bestScore"), "4");
}

TEST_F(DeviceServicesTest, FacebookGoesThroughTheBrowserWithEveryValueEncoded) {
    startWith(20);
    game->tap("getHintsButton");
    tapOnline("FbLikeBtn");
    EXPECT_THAT(runtime.opened,
                ElementsAre(QString("https://www.facebook.com/") + ConfigVO::FB_GAME_PAGE_ID));

    game->back();
    game->openLevel(2, 7);
    game->tap("socialHelpButton");
    tapOnline("socialHelpBoxFBButton");
    // The like page's link stays first in the list, so the share dialog's link is the last one.
    const QUrl dialog(runtime.opened.last());
    const auto value = [&](const char* name) {
        return QUrlQuery(dialog).queryItemValue(name, QUrl::FullyDecoded);
    };
    // Read in encoded form, since decoding would hide the difference: the space and the question
    // mark in the name must show up as percent escapes, not as themselves.
    EXPECT_FALSE(dialog.query(QUrl::FullyEncoded).contains(QRegularExpression("[ ?/:!]")))
        << runtime.opened.last();
    EXPECT_EQ(value("app_id"), ConfigVO::FBAPPID);
    EXPECT_EQ(value("name"), "Who knows this tavik ?");
    EXPECT_EQ(value("description"), " Please comment below if you know this tavik.");
    EXPECT_EQ(value("picture"), ConfigVO::CLOUD_URL + QString("sri_lanka.png"));
}

TEST_F(DeviceServicesTest, ATweetsPictureGoesToTheClipboardAndThePlayerIsTold) {
    start();
    game->openLevel(0, 3);
    for (const char* choice : {"cancelButton", "continueButton"}) {
        // Each choice is preceded by two hurried rounds of taps with no reply in between. One
        // sheet must come of them, so a single tap on the choice leaves no pop-up.
        for (int impatient = 0; impatient < 2; ++impatient) {
            game->tap("socialHelpButton");
            game->tap("socialHelpTwitterButton");
        }
        answerAll();
        EXPECT_EQ(game->text("sheetMessage"), localised("share.pictureCopied"));
        game->tap(choice);
        EXPECT_EQ(game->stage.topPopUp(), nullptr);
    }
    EXPECT_EQ(runtime.clipboard, readFile(ImageData::find("P0L3")->largeFile));
    // One link for both passes of the loop: cancelling opens nothing, and continuing opens the
    // tweet once despite the doubled taps.
    EXPECT_THAT(runtime.opened,
                ElementsAre("https://twitter.com/intent/tweet?text=Who%20knows%20this%20tavik%3F"));
}

TEST_F(DeviceServicesTest, TheOfferPaysTenHintsOnceADayWhenItsSheetCloses) {
    start();
    game->tap("getHintsButton");
    // From 300 hints: today's offer makes 310, a second try on the same day finds no offer and
    // stays at 310, and the next day's makes 320.
    for (const auto& [daysLater, isOffered, hints] :
         {std::tuple{0, true, 310}, {0, false, 310}, {1, true, 320}}) {
        passDays(daysLater);
        const int before = saved().hintsCount;
        tapOnline("TapjoyBtn");
        ASSERT_EQ(game->sees("visitButton"), isOffered);
        if (isOffered)
            game->tap("visitButton");
        launch(1); // Back from the browser.
        // Coming back from the browser only earns the points; they turn into hints when the sheet
        // closes.
        EXPECT_EQ(saved().hintsCount, before);

        game->back();
        EXPECT_TRUE(game->isOn<IAPView>());
        EXPECT_EQ(saved().hintsCount, hints);
        EXPECT_EQ(game->toast(), isOffered ? " You have earned 10 hints" : "");
        // Lets the toast fade, or the round without an offer would still read the text of the
        // round before.
        game->wait(4);
    }
    EXPECT_THAT(runtime.opened, ElementsAre(ConfigVO::VENDRAL_GAMES_URL, ConfigVO::VENDRAL_GAMES_URL));
}

TEST_F(DeviceServicesTest, PointsEarnedBeforeARestartAreReportedExactlyOnce) {
    start();
    game->tap("getHintsButton");
    tapOnline("TapjoyBtn");
    game->tap("visitButton");
    // Two runs with two returns each give four chances to pay. The first run must turn 300 into
    // 310, and the rest must add nothing.
    for (int run = 0; run < 2; ++run) {
        start();
        game->tap("getHintsButton");
        launch(2);
        EXPECT_EQ(saved().hintsCount, 310);
    }
}

TEST_F(DeviceServicesTest, TheOfferIsSavedAsHintsBeforeItsDebtIsCleared) {
    start();
    game->tap("getHintsButton");
    tapOnline("TapjoyBtn");
    game->tap("visitButton");
    const auto owed = [this] {
        return QJsonDocument::fromJson(file("DeviceServices.json")).object()["unreportedPoints"].toInt();
    };
    std::vector<std::pair<int, int>> whatAKillWouldFind; // The hints saved and the points owed.
    // Whenever the dispatcher settles, both files are read from the disk, as a process killed at
    // that moment would leave them.
    const auto settled = game->bus.singleton<EventDispatcher>().whenSettled(
        [&] { whatAKillWouldFind.emplace_back(saved().hintsCount, owed()); });
    launch(1);
    game->back();

    EXPECT_EQ(saved().hintsCount, 310);
    EXPECT_EQ(owed(), 0);
    // The hints must be saved while the points are still owed. The reverse, 300 hints with nothing
    // owed, would lose the reward if the process died there.
    EXPECT_THAT(whatAKillWouldFind, Contains(std::pair(310, 10)));
    EXPECT_THAT(whatAKillWouldFind, Not(Contains(std::pair(300, 0)))) << "the reward lost";
}

/// For as long as it lives, no new copy of the file takes its name, as on a card that fails its writes.
class FailingReplacementsOf : public FileCalls {
public:
    explicit FailingReplacementsOf(const QString& path) : path(QFile::encodeName(path)) {}

    int rename(const char* from, const char* to) override {
        // Compares the bytes of the two names, and the target alone, so every other file is still
        // replaced as usual.
        if (path == to) {
            errno = EIO;
            return -1;
        }
        return FileCalls::rename(from, to);
    }

private:
    QByteArray path;
    // Declared after `path`, so the name is set before calls are redirected here and is destroyed
    // only after the redirection has ended.
    Override override{*this};
};

/// The debt is cleared only after every write asked before it has landed, also one that failed and waits for
/// the next: until the hints reach the disk, a start must still find the receipt and the points owed.
TEST_F(DeviceServicesTest, TheDebtStaysOnTheDiskUntilTheFailedWriteOfTheHintsLands) {
    start();
    game->tap("getHintsButton");
    tapOnline("TapjoyBtn");
    game->tap("visitButton");
    launch(1);
    const auto memory = [this] { return QJsonDocument::fromJson(file("DeviceServices.json")).object(); };
    {
        // The failure lasts to the end of this block; the sound setting sent after it is the first
        // write that can land.
        const FailingReplacementsOf failing(runtime.storage.filePath(ConfigVO::GAMEDATA_FILE));
        game->back(); // The sheet closes, and the points are credited.
        for (const bool isAnotherWriteFailing : {false, true}) {
            SCOPED_TRACE(isAnotherWriteFailing ? "after another failed write"
                                               : "after the hints' write failed");
            if (isAnotherWriteFailing)
                game->bus.send(SettingsEvent{SettingsEvent::SAVE_CURRENT_SOUND_STATE, 0});
            EXPECT_EQ(saved().hintsCount, 300);
            // The default of -1 tells a missing key from a debt of 0, which matters once the debt
            // has been cleared below.
            EXPECT_EQ(memory()["unreportedPoints"].toInt(-1), 10);
            EXPECT_TRUE(memory().contains("creditReceipt"));
        }
    }
    game->bus.send(SettingsEvent{SettingsEvent::SAVE_CURRENT_SOUND_STATE, 1}); // Takes the hints along.
    EXPECT_EQ(saved().hintsCount, 310);
    EXPECT_EQ(memory()["unreportedPoints"].toInt(-1), 0);
    EXPECT_FALSE(memory().contains("creditReceipt"));
}

/// What the memory says decides what the offer pays, so a file that the game could not have written is set
/// aside whole, and the offer starts afresh. The clock says 2014-03-05, and 300 hints are saved.
TEST_F(DeviceServicesTest, TheOfferPaysOnlyWhatAMemoryThatTheGameCouldHaveWrittenSays) {
    constexpr auto SERVICES = "DeviceServices.json";
    // Returns the JSON value itself, so the comparison with 0 at the end fails for a missing key
    // as well.
    const auto owed = [&] { return QJsonDocument::fromJson(file(SERVICES)).object()["unreportedPoints"]; };
    const struct {
        const char* laid;
        // Whether the game accepts the file. If not, its text must turn up unchanged under the
        // `.aside` name.
        bool isKept;
        // A rejected file leaves the offer open, so 300 + 10 gives 310; paying the points it
        // claims as well would give 320.
        int hints;
    } cases[] = {
        {R"({"creditReceipt":"x"})", false, 310},
        {R"({"unreportedPoints":"10"})", false, 310},
        {R"({"unreportedPoints":[10]})", false, 310},
        {R"({"offerTakenOn":{"x":1}})", false, 310},
        {R"({"offerTakenOn":"yesterday"})", false, 310},
        {R"({"creditReceipt":{"points":-1000,"hints":300}})", false, 310},
        {R"({"creditReceipt":{"points":10,"hints":300}})", false, 310},
        {R"({"unreportedPoints":10,"creditReceipt":{"points":9223372036854775807,"hints":300}})", false, 310},
        {R"({"unreportedPoints":10,"creditReceipt":{"points":0.5,"hints":300}})", false, 310},
        {R"({"unreportedPoints":10,"creditReceipt":{"points":10}})", false, 310},
        {R"({"unreportedPoints":9.5})", false, 310},
        {R"({"unreportedPoints":-5})", false, 310},
        {R"({"bestScore":"4"})", false, 310},
        {R"({"ratingSettled":1})", false, 310},
        {R"({"ratingCountingSince":"soon"})", false, 310},
        // Owed and taken today, so the debt is paid and no offer is made.
        {R"({"unreportedPoints":10,"offerTakenOn":"2014-03-05","bestScore":null})", true, 310},
        // A receipt that the record does not carry: the credit never landed.
        {R"({"unreportedPoints":10,"offerTakenOn":"2014-03-05","creditReceipt":{"points":10,"id":"5eed"}})",
         true, 310},
        // An earlier version's receipt, of the hint count saved: the credit landed.
        {R"({"unreportedPoints":10,"offerTakenOn":"2014-03-05","creditReceipt":{"points":10,"hints":300}})",
         true, 300},
    };
    for (const auto& [laid, isKept, hints] : cases) {
        SCOPED_TRACE(laid);
        quit();
        runtime.storage.removeRecursively();
        // This first run writes a normal save. The services file is laid only after `quit`, so the
        // run cannot write over it.
        start();
        quit();
        putFile(SERVICES, laid);
        start();
        EXPECT_EQ(file(QString(SERVICES) + ".aside"), isKept ? "" : laid);

        game->tap("getHintsButton");
        // Gives a debt that was kept its chance to be paid before the offer is looked at.
        launch(1);
        tapOnline("TapjoyBtn");
        if (game->sees("visitButton")) {
            game->tap("visitButton");
            launch(1);
        }
        game->back();
        // One more start, so that a debt or receipt still open would pay again and show in the
        // count.
        start();
        EXPECT_EQ(saved().hintsCount, hints);
        EXPECT_EQ(owed(), QJsonValue(0)) << "nothing left owed, and nothing below 0";
    }
}

/// A receipt is done with once its credit is: the next day's offer pays in full, also when the run goes on
/// to it and starts come between.
TEST_F(DeviceServicesTest, EachDaysOfferPaysInFullWhateverStartsComeBetween) {
    start();
    for (const int hints : {310, 320, 330}) {
        game->tap("getHintsButton");
        tapOnline("TapjoyBtn");
        game->tap("visitButton");
        // Two starts fall between the visit and the return, and the points must survive both and
        // still be paid once.
        start(); // The browser took long.
        start();
        game->tap("getHintsButton");
        launch(1);
        EXPECT_EQ(saved().hintsCount, hints);
        passDays(1);
        game->back();
    }
}

TEST_F(DeviceServicesTest, TheRatePromptWaitsForFiveLaunchesThreeDaysAndTheHomeScreen) {
    start();
    passDays(3);
    launch(3);
    EXPECT_FALSE(isAskedToRate()) << "four launches";
    game->tap("playButton");
    // The fifth launch completes the count away from home, so the prompt is held back until Back
    // leads there.
    launch(1);
    EXPECT_FALSE(isAskedToRate()) << "not at home";
    game->back();
    EXPECT_EQ(game->text("popUp"), "Rate Tavik Quiz|If you Enjoy Tavik Quiz please take a moment to rate. "
                                   "Thank you for your support!|Rate Tavik Quiz|Not Now|No Thanks");

    // Putting it off starts both counts again: nine launches do not make up for a third day.
    game->tap("laterButton");
    passDays(2);
    launch(9);
    EXPECT_FALSE(isAskedToRate()) << "two days";
    passDays(1);
    start();
    EXPECT_TRUE(isAskedToRate());
    game->back(); // Which means not now, too.
    passDays(3);
    launch(4);
    // Three days have passed but only four launches since Back closed the prompt; the fifth brings
    // it.
    EXPECT_EQ(game->stage.topPopUp(), nullptr);
    launch(1);
    EXPECT_TRUE(isAskedToRate());
}

TEST_F(DeviceServicesTest, RatingAndNoThanksAreFinal) {
    for (const char* choice : {"neverButton", "rateButton"}) {
        quit();
        runtime.storage.removeRecursively();
        bringUpRatePrompt();
        game->tap(choice);
        passDays(30);
        // Thirty days and seven launches are well past both thresholds, so only the remembered
        // choice keeps the prompt away.
        start();
        launch(6);
        EXPECT_FALSE(isAskedToRate()) << choice;
    }
    EXPECT_THAT(runtime.opened, ElementsAre(ConfigVO::TAVIK_QUIZ_URL));
}

} // namespace

} // namespace tavik
