#include "common/view/components/gameplay/Gameplay.h"
#include "fixtures/GameFixture.h"
#include "platform/ui/controls/Label.h"

#include <QTest>

#include <span>

namespace tavik {

namespace {

/// Quick taps with the mouse and with fingers, as an impatient player makes them, on both shapes:
/// what lies under a finger differs between them.
class DoubleTapTest : public GameFixture, public testing::WithParamInterface<QSize> {
protected:
    struct Case {
        const char* part;
        std::function<void()> setUp;
        /// Where on the part the finger lands, in its heights below the centre.
        qreal below = 0;
    };

    /// A new device, which remembers nothing of the run before.
    void startAfresh(int solved = 0, int hints = 300) {
        quit();
        runtime.storage.removeRecursively();
        runtime.opened.clear();
        runtime.hasExited = false;
        runtime.dice = QRandomGenerator(1);
        world.calls.clear();
        startWith(solved, hints, GetParam());
    }

    void onLevel(int solved, int index, int hints = 300) {
        startAfresh(solved, hints);
        game->openLevel(0, index);
    }
    /// Every box is filled but the last, so that a stray press on one takes its letter back.
    void typingOnLevel(int hints = 300) {
        onLevel(10, 14, hints);
        game->type(game->bus.level().solution.chopped(1));
    }

    /// What the player sees once everything has come to rest, and what reached the world outside.
    QStringList state() const {
        game->wait(4);
        QStringList seen{game->stage.navigator().activeView()->metaObject()->className()};
        for (Element* part : game->all({})) {
            const auto* label = qobject_cast<Label*>(part);
            seen.append(label ? part->objectName() + '=' + label->text() : part->objectName());
        }
        seen.append(QString::fromUtf8(file(ConfigVO::GAMEDATA_FILE)));
        return seen + world.calls + runtime.opened + QStringList{runtime.hasExited ? "exited" : ""};
    }

    /// Each tap changes the scene, and a double tap does no more than it.
    void expectTheSecondPressesToGoNowhere(std::span<const Case> taps) {
        for (int index = 0; const Case& tap : taps) {
            SCOPED_TRACE(std::to_string(index++) + ": " + tap.part);
            const auto point = [&] {
                const Element& part = game->part(tap.part);
                return game->centreOf(part) + QPointF(0, tap.below * part.height());
            };
            tap.setUp();
            const QStringList before = state();
            game->tapAt(point());
            const QStringList once = state();
            ASSERT_NE(once, before);

            tap.setUp();
            game->doubleTapAt(point());
            EXPECT_EQ(state(), once);
        }
    }

    /// Fingers on the keypad, each lifting before the next comes down.
    void touchTiles(const QString& letters, int millisecondsApart = 0) const {
        const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
        for (int finger = 0; const QChar letter : letters) {
            const QPoint at = game->inWindow(game->centreOf(game->tileWith(letter)));
            QTest::touchEvent(game->stage.windowHandle(), screen.get()).press(finger, at);
            QTest::touchEvent(game->stage.windowHandle(), screen.get()).release(finger++, at);
            QTest::qWait(millisecondsApart);
        }
        game->settle();
    }
};

TEST_P(DoubleTapTest, OnTheWayIntoALevelOrOutOfTheGameOpensOneScreenAtATime) {
    const Case taps[] = {
        {"playButton", [&] { startAfresh(); }},
        {"startButton", [&] { startAfresh(), game->tap("playButton"); }},
        {"exitConfirmationCancelButton", [&] { startAfresh(), game->back(); }},
        {"exitConfirmationOkButton", [&] { startAfresh(), game->back(); }},
    };
    expectTheSecondPressesToGoNowhere(taps);
}

TEST_P(DoubleTapTest, OnTheGameplayScreenLandsOnNothingThatTheFirstTapBrought) {
    const auto confirming = [&](const char* hint, int hints = 300) {
        return [this, hint, hints] { typingOnLevel(hints), game->tap(hint); };
    };
    const Case taps[] = {
        {"hintBoxOKButton", confirming("showLetterButton")},
        {"hintBoxOKButton", confirming("removeLetterButton")},
        {"hintBoxOKButton", confirming("sentenceClueOneButton")},
        {"hintBoxCancelButton", confirming("showLetterButton")},
        {"hintFinishedBoxOKButton", confirming("showLetterButton", 2)},
        {"hintFinishedBoxCancelButton", confirming("showLetterButton", 2)},
        {"tavik", [&] { onLevel(10, 14); }},
        {"nextButton", [&] { onLevel(25, 22); }},
        {"previousButton", [&] { onLevel(25, 22); }},
    };
    expectTheSecondPressesToGoNowhere(taps);
}

TEST_P(DoubleTapTest, OnASheetOrTheSettingsLandsOnNothingThatTheFirstTapBrought) {
    const auto inSettings = [&] { startAfresh(), game->tap("btnSettings"); };
    const auto confirmingReset = [&] { inSettings(), game->tap("resetButton"); };
    const Case taps[] = {
        {"visitButton",
         [&] {
             startAfresh();
             game->tap("getHintsButton");
             game->tap("TapjoyBtn");
             answerAll();
         },
         0.4},
        {"localeDropDownList", inSettings},
        {"hintBoxResetButton", confirmingReset},
        {"hintBoxCancelButton", confirmingReset},
    };
    expectTheSecondPressesToGoNowhere(taps);
}

TEST_P(DoubleTapTest, QuickTapsOnAScreenThatStaysAreNeverLost) {
    onLevel(0, 0);
    touchTiles("FR");
    touchTiles("AN", 20);
    EXPECT_EQ(game->answerRows(), "FRAN__");
}

INSTANTIATE_TEST_SUITE_P(, DoubleTapTest, testing::Values(TALL, WIDE),
                         [](const auto& run) { return std::string(run.param == TALL ? "tall" : "wide"); });

} // namespace

} // namespace tavik
