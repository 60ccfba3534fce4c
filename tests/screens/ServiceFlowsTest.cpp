/*
 * Taps through the screens that reach outside services and checks which vendor calls follow, in
 * what order, and what the player then sees. Each test sets flags on `world` for what the outside
 * offers, starts the game, taps a route and lets the pending answers arrive. `world.calls` is the
 * shared record behind most expectations, and `callsAfter` clears it before its taps. Creation and
 * sign-in calls appear just once per started game, so the order of flows inside a test decides
 * which list is expected.
 */
#include "fixtures/GameFixture.h"
#include "fixtures/LoggedWarnings.h"

#include <QRegularExpression>

namespace tavik {

namespace {

using testing::ElementsAre;

/// The flows against scripted vendors, whose every call is on record.
class ServiceFlowsTest : public GameFixture {
protected:
    // Set in the constructor so that it holds before a test body first calls `start`.
    ServiceFlowsTest() { world.hasVendors = true; }

    /// The calls that follow from these taps, once every answer is in.
    QStringList callsAfter(const QStringList& taps) {
        // Drops what the start and earlier flows recorded, so the result holds this step alone.
        world.calls.clear();
        for (const QString& part : taps) {
            game->tap(part);
            game->awaitEntryAnimation();
        }
        // Answers are held back until the last tap, so a route that ends in "backButton" has left
        // its screen before they arrive.
        answerAll();
        return world.calls;
    }

    // Focus lost and regained counts as one new activation: the running session ends and another
    // starts.
    void reactivate() {
        game->setFocused(false);
        game->setFocused(true);
    }

    // Must stay declared before `routesToEveryFlow`, whose initialiser reads it; members are
    // initialised in declaration order.
    const QStringList toLevel{"playButton", "row", "row"};
    // The last tap of each route is the one that starts the flow. Tests rely on this when they
    // split it off or use it as the trace name.
    const QList<QStringList> routesToEveryFlow{
        {"btnLeaderboard"},
        {"btnSettings", "highScores"},
        {"btnSettings", "likeOnFb"},
        {"getHintsButton", "FbLikeBtn"},
        {"getHintsButton", "TapjoyBtn"},
        toLevel + QStringList{"socialHelpButton", "socialHelpBoxFBButton"},
        toLevel + QStringList{"socialHelpButton", "socialHelpTwitterButton"},
    };
};

TEST_F(ServiceFlowsTest, EveryActivationIsALaunchAndASessionEvenIfThePromptFails) {
    start();
    game->tap("playButton");
    game->back();
    // Set after the first launch, so just the second prompt throws. It leaves no entry, yet the
    // session calls still follow.
    world.ratePromptThrows = true;
    reactivate();
    // The game already has focus here, so this must add neither a launch nor a session.
    game->setFocused(true);
    EXPECT_THAT(world.calls, ElementsAre("ratePrompt.create", "ratePrompt.launch", "analytics.start",
                                         "analytics.end", "analytics.start"));
}

TEST_F(ServiceFlowsTest, APromptThatFailsIsLogged) {
    const LoggedWarnings log("tavik.services");
    start();
    world.ratePromptThrows = true;
    reactivate();
    EXPECT_THAT(log.messages(), ElementsAre("The rate prompt failed: out of order"));
}

TEST_F(ServiceFlowsTest, OfflineEveryFlowEndsInOneToast) {
    world.isOnline = false;
    for (const QStringList& route : routesToEveryFlow) {
        SCOPED_TRACE(route.last().toStdString());
        start();
        // The probe is the last call, so no vendor is asked for anything once it reports offline.
        EXPECT_EQ(callsAfter(route).last(), "network.check");
        EXPECT_EQ(game->all("toast").size(), 1);
        EXPECT_EQ(game->toast(), localised("iapScreen.onlineToast"));
    }
}

TEST_F(ServiceFlowsTest, ALateOfflineToastLiesUnderTheDialogThatOpenedMeanwhile) {
    world.isOnline = false;
    const std::pair<QStringList, QString> cases[] = {
        {{"btnLeaderboard"}, {}}, // The back key opens the exit box.
        {{"btnSettings", "highScores"}, "resetButton"},
    };
    for (const auto& [route, dialogButton] : cases) {
        SCOPED_TRACE(route.last().toStdString());
        start();
        // Taps without answering, so the probe is still pending when the dialog opens below.
        for (const QString& part : route)
            game->tap(part);
        if (dialogButton.isEmpty())
            game->back();
        else
            game->tap(dialogButton);
        ASSERT_NE(game->stage.topPopUp(), nullptr);
        answerAll();
        game->wait(1);
        const Element& toast = game->part("toast");
        // The toast exists but is covered: the topmost item at its centre must belong to the
        // dialog.
        const QGraphicsItem* top = game->stage.itemAt(game->inWindow(game->centreOf(toast)));
        ASSERT_NE(game->stage.topPopUp(), nullptr);
        EXPECT_TRUE(game->stage.topPopUp()->isAncestorOf(top));
    }
}

TEST_F(ServiceFlowsTest, AFlowThatIsNeverAnsweredEndsInSilence) {
    for (const QStringList& route : routesToEveryFlow) {
        // Silence is tried at two depths: with no answer at all, and with one answer delivered and
        // none after it.
        for (const bool probeAnswers : {false, true}) {
            SCOPED_TRACE(route.last().toStdString());
            start();
            const GameDataVO before = saved();
            // Reaches the last screen with everything answered, so that only the final tap is left
            // hanging. For a route of one tap the list is empty, and this just clears the record
            // and answers what the start left pending.
            callsAfter(route.first(route.size() - 1));
            game->tap(route.last());
            if (probeAnswers)
                world.answerNext();
            game->settle();
            EXPECT_FALSE(game->sees("toast") || game->sees("popUp"));
            EXPECT_THAT(world.calls.filter(QRegularExpression("show|page|share|submit")), ElementsAre());
            EXPECT_EQ(saved(), before);
        }
    }
}

TEST_F(ServiceFlowsTest, TheLeaderboardSignsInOnceAndSubmitsEveryTime) {
    startWith(3);
    const QString board = ConfigVO::GOOGLE_LEADERBOARD_ID;
    EXPECT_THAT(callsAfter({"btnLeaderboard"}),
                ElementsAre("google.create", "gameCenter.create", "network.check", "google.signIn",
                            "google.submit " + board + " 3", "google.show " + board));
    // The submitted score goes from 3 to 5, which shows that it is read anew for each submit while
    // the sign-in is not repeated.
    game->bus.solve(0, 24);
    EXPECT_THAT(callsAfter({"btnSettings", "highScores"}),
                ElementsAre("network.check", "google.submit " + board + " 5", "google.show " + board));
}

TEST_F(ServiceFlowsTest, GameCenterServesWithoutGoogleAndWithNeitherNothingHappens) {
    world.hasGoogleGames = false;
    start();
    const QString board = ConfigVO::GAMECENTER_LEADERBOARD_ID;
    EXPECT_THAT(callsAfter({"btnLeaderboard"}),
                ElementsAre("gameCenter.create", "network.check", "gameCenter.signIn",
                            "gameCenter.submit " + board + " 0", "gameCenter.show " + board));
    world.hasGameCenter = false;
    start();
    // The probe still runs and succeeds, so there is no offline toast either.
    EXPECT_THAT(callsAfter({"btnLeaderboard"}), ElementsAre("network.check"));
    EXPECT_FALSE(game->sees("toast"));
}

TEST_F(ServiceFlowsTest, LikingAndSharingStartFacebookOnceAndCostNothing) {
    start();
    const GameDataVO before = saved();
    EXPECT_THAT(callsAfter({"btnSettings", "likeOnFb"}),
                ElementsAre("social.create", "social.startFacebook", "network.check", "social.signIn",
                            "social.page"));
    EXPECT_THAT(callsAfter({"backButton", "getHintsButton", "FbLikeBtn"}),
                ElementsAre("network.check", "social.page"));
    game->back();
    game->openLevel(0, 5);
    EXPECT_THAT(callsAfter({"socialHelpButton", "socialHelpBoxFBButton"}),
                ElementsAre("network.check", "social.share united_states.png"));
    EXPECT_THAT(callsAfter({"socialHelpButton", "socialHelpTwitterButton"}),
                ElementsAre("network.check", "social.tweet"));
    // Cancelling leaves the record empty: the probe belongs to the two sharing buttons, not to the
    // box.
    EXPECT_THAT(callsAfter({"socialHelpButton", "socialHelpCancelButton"}), ElementsAre());
    // Without a tweet sheet the flow still probes the network and stops after it.
    world.hasTweetSheet = false;
    EXPECT_THAT(callsAfter({"socialHelpButton", "socialHelpTwitterButton"}), ElementsAre("network.check"));
    EXPECT_EQ(saved(), before);
}

TEST_F(ServiceFlowsTest, WithoutTheSocialExtensionItsFlowsEndAtOnce) {
    world.hasSocial = false;
    start();
    // Not even the probe runs here, unlike the case of the missing tweet sheet.
    EXPECT_THAT(callsAfter({"btnSettings", "likeOnFb", "backButton"}), ElementsAre());
    EXPECT_THAT(callsAfter(toLevel + QStringList{"socialHelpButton", "socialHelpBoxFBButton"}),
                ElementsAre());
}

// Each step leaves the asking screen before the answers arrive, and the last call shows how far
// the flow got. From the settings back to the home screen the leaderboard still opens; from the
// home screen to the levels the score is submitted but nothing is shown.
TEST_F(ServiceFlowsTest, ALateAnswerGoesToWhicheverScreenListensThen) {
    start();
    EXPECT_TRUE(callsAfter({"btnSettings", "highScores", "backButton"}).last().startsWith("google.show"));
    EXPECT_TRUE(callsAfter({"btnLeaderboard", "playButton"}).last().startsWith("google.submit"));
    EXPECT_EQ(callsAfter({"backButton", "getHintsButton", "FbLikeBtn", "backButton"}).last(),
              "social.signIn");
    EXPECT_EQ(callsAfter({"getHintsButton", "TapjoyBtn", "backButton"}).last(), "network.check");

    world.isOnline = false;
    callsAfter({"getHintsButton", "TapjoyBtn", "backButton"});
    // The home screen shows the toast although the request came from the hints screen.
    EXPECT_EQ(game->toast(), localised("iapScreen.onlineToast"));
}

TEST_F(ServiceFlowsTest, TheOfferwallConnectsUntilItSucceedsAndServesTheLatestRequest) {
    start();
    world.offerwallConnects = false;
    // The refused connection ends the flow without a show, and the next request has to connect
    // again.
    EXPECT_THAT(callsAfter({"getHintsButton", "TapjoyBtn"}),
                ElementsAre("network.check", "offerwall.connect"));

    // Left unanswered on purpose, so that this request is still waiting when the reactivation
    // comes.
    game->tap("TapjoyBtn");
    world.offerwallConnects = true;
    reactivate(); // Its check for points takes the waiting slot, and the tap then takes it over.
    answerAll();
    EXPECT_TRUE(world.calls.contains("offerwall.show"));
    EXPECT_FALSE(world.calls.contains("offerwall.requestPoints"));
    // Once connected, a further tap goes from the probe straight to the show.
    EXPECT_THAT(callsAfter({"TapjoyBtn"}), ElementsAre("network.check", "offerwall.show"));
}

TEST_F(ServiceFlowsTest, OnlyAFinitePositiveNumberOfPointsBecomesHints) {
    startWith(0, 120);
    game->tap("getHintsButton");
    reactivate();
    answerAll();
    // Covers text that is no number, values that are not finite ("1e999" exceeds a double), zero
    // and below, and a number with trailing text, which is rejected whole rather than read as 12.
    for (const char* nonsense : {"", "lots", "nan", "inf", "1e999", "-5", "0", "12abc"})
        world.reportEarnedPoints(nonsense);
    EXPECT_EQ(saved().hintsCount, 120);
    EXPECT_FALSE(game->sees("toast"));

    world.reportEarnedPoints("15");
    EXPECT_EQ(game->toast(), " You have earned 15 hints");
    EXPECT_EQ(game->hintsInHeader(), "135");
    world.reportEarnedPoints("2.5");
    EXPECT_EQ(game->toast(), " You have earned 2.5 hints");
    // The toast keeps the fraction but the count does not: 135 + 2.5 = 137.5 is saved as 137.
    EXPECT_EQ(saved().hintsCount, 137);

    game->back();
    // Far beyond an int, so the count must stop at the maximum instead of wrapping, and the solve
    // that follows must leave it there. The hints screen has been left by now, so no toast
    // appears.
    world.reportEarnedPoints("1e30");
    game->bus.solve(0, 0);
    EXPECT_EQ(saved().hintsCount, std::numeric_limits<int>::max());
    EXPECT_FALSE(game->sees("toast"));
}

} // namespace

} // namespace tavik
