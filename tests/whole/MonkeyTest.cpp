#include "fixtures/GameFixture.h"

#include <QSet>

#include <string>

namespace tavik {

namespace {

/// TAVIK_MONKEY_INPUTS and TAVIK_MONKEY_SEED make for a longer or a different run, which is shared out among
/// the monkeys, each with a seed of its own, so that ctest runs them side by side.
constexpr int MONKEYS = 4;

int setting(const char* name, int fallback) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

class MonkeyTest : public GameFixture, public testing::WithParamInterface<int> {
protected:
    int below(qsizetype bound) { return dice.bounded(static_cast<int>(bound)); }
    QPointF anywhere() { return QPoint{below(game->stage.width()), below(game->stage.height())}; }

    /// Blind taps would seldom get past the first dialog.
    void tapSomeControl() {
        Element* layer = game->stage.topPopUp();
        QList<Element*> controls = game->visibleParts(layer ? *layer : game->stage.navigator());
        controls.removeIf(
            [&](Element* part) { return game->stage.inputTargetAt(game->centreOf(*part)) != part; });
        if (!controls.isEmpty())
            game->tapAt(game->centreOf(*controls[below(controls.size())]));
    }

    /// Starts a new run, now and then with nearly no hints or with a pack about to open.
    void restart() {
        world.hasVendors = below(3) == 0;
        const std::optional<int> hints = below(2) ? std::optional(below(20)) : std::optional(300);
        startWith(below(2) ? 9 : 0, hints, below(2) ? TALL : QSize(480, 640));
    }

    void oneInput() {
        const int roll = below(1000);
        if (roll < 560) {
            tapSomeControl();
        } else if (roll < 640) {
            game->tapAt(anywhere());
        } else if (roll < 700) {
            const QPointF from = anywhere();
            game->drag(from, anywhere());
        } else if (roll < 725) {
            game->back();
        } else if (roll < 735) { // The screen changes under the finger.
            const QPointF point = anywhere();
            game->press(point);
            game->back();
            game->release(point);
        } else if (roll < 770) {
            game->setFocused(below(3) > 0);
        } else if (roll < 930) {
            game->wait(dice.bounded(3.0));
        } else if (roll < 985) {
            answerSomething();
        } else if (roll < 998) {
            runtime.clock = runtime.clock.addDays(below(5) - 1);
        } else {
            restart();
        }
    }

    void answerSomething() {
        world.isOnline = below(4) > 0;
        if (!world.pendingAnswers.empty())
            world.answerNext();
        else if (world.reportEarnedPoints)
            world.reportEarnedPoints(QString::number(below(9) - 3));
        game->settle();
    }

    QRandomGenerator dice{static_cast<quint32>(setting("TAVIK_MONKEY_SEED", 2014) + GetParam())};
};

TEST_P(MonkeyTest, RandomInputNeverBreaksTheGameOrItsSavedRecord) {
    QSet<QString> visited;
    start();
    for (int input = 0, inputs = setting("TAVIK_MONKEY_INPUTS", 6000) / MONKEYS; input < inputs; ++input) {
        oneInput();
        ASSERT_GE(game->bus.memory().hints(), 0) << "after input " << input;
        ASSERT_EQ(saved(), game->bus.record()) << "after input " << input;
        visited.insert(game->stage.navigator().activeView()->metaObject()->className());
    }
    EXPECT_EQ(visited.size(), 7) << "the monkey should reach every screen";
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Range(0, MONKEYS),
                         [](const auto& monkey) { return "Monkey" + std::to_string(monkey.param + 1); });

} // namespace

} // namespace tavik
