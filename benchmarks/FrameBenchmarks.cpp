/*
 * Registers the measures that work the game inside this process: taps, animations, scrolling,
 * openings and heap growth. A typical one pairs a path of taps with a function that takes one
 * sample at its end, and inScene or inNewScenes turns the two into what measure expects. No scene
 * is built at registration, so the lambdas that run later copy what they need. The timed measures
 * are judged against the repaint of one full-screen picture, which is therefore registered first.
 */
#include "Measure.h"
#include "driver/Game.h"
#include "platform/ui/controls/Picture.h"

#include <QPainter>

#include <malloc.h>

namespace tavik {

// The game at the size of a phone's screen, drawn off screen and worked with real input events.
namespace {

constexpr QSize PHONE{1080, 1920};
constexpr double FRAME_SECONDS = 0.016;

/// A game in which five packs are open.
struct Scene {
    explicit Scene(const QStringList& taps = {}) {
        game.bus.solveUpTo(45);
        follow(taps);
    }

    /// "row 3" is the fourth part of that name.
    Element& part(const QString& tap) const {
        // A name without a number means the first such part: "row" leaves the second section
        // empty, and toInt makes that 0.
        return game.part(tap.section(u' ', 0, 0), tap.section(u' ', 1).toInt());
    }

    void follow(const QStringList& taps) const {
        for (const QString& tap : taps) {
            // Looked up only now, because the part may be on a screen that the tap before it has
            // opened.
            game.tap(part(tap));
            game.awaitEntryAnimation();
        }
    }

    /// The press has been drawn already; this is the release, and the frame that answers it.
    double timeOfTap(const Element& target) const {
        const QPointF point = game.centreOf(target);
        game.press(point);
        game.settle();
        return millisecondsOf([&] { game.release(point); });
    }

    // Steps the game by 0.016 s until nothing moves and returns the longest step in real time: 9,
    // 21 and 12 ms give 21. It returns 0 if nothing is moving at the call, so the caller starts
    // the animation without waiting for it, as follow would.
    double slowestFrame() const {
        double slowest = 0;
        while (game.isAnimating())
            slowest = std::max(slowest, millisecondsOf([&] { game.wait(FRAME_SECONDS); }));
        return slowest;
    }

    TestRuntime runtime;
    Game game{runtime, PHONE};
};

/// Takes every sample in one scene.
std::function<Sampler()> inScene(const QStringList& taps, const std::function<double(Scene&)>& sample) {
    // The outer call builds the scene and the inner one takes a sample, so each sample finds the
    // scene as the last one left it. A sample has to undo what it does if the next is to repeat
    // the same work.
    return [=] { return [=, scene = std::make_shared<Scene>(taps)] { return sample(*scene); }; };
}

/// Takes every sample in a new run, which has nothing cached.
std::function<Sampler()> inNewScenes(const QStringList& taps, const std::function<double(Scene&)>& sample) {
    return [=] { return [=] { return inScene(taps, sample)()(); }; };
}

Sampler repaintOfOnePicture() {
    struct Floor {
        // Declared before the stage, so that it outlives the picture that is given its address.
        const Drawing plain{
            .paint = [](QPainter& painter, QSizeF size) { painter.fillRect(QRectF({}, size), Qt::gray); },
            .opaque = true};
        ManualAnimationClock clock;
        Stage stage{PHONE, Qt::black};
        StagePlayer player{stage, clock};
    };
    const auto floor = std::make_shared<Floor>();
    floor->stage.navigator().add<Picture>("picture", &floor->plain, floor->stage.area());
    return [floor] { return millisecondsOf([&] { floor->stage.viewport()->repaint(); }); };
}

const QStringList TO_UNSOLVED_LEVEL{"playButton", "row 2", "row 0"}; // ICELAND

void registerTaps(const Baseline& floor) {
    measure("Tap: a letter", "ms", 50,
            inScene(TO_UNSOLVED_LEVEL,
                    [](Scene& scene) {
                        const double time = scene.timeOfTap(scene.part("letterTile"));
                        // Outside the measured time; it readies the scene for the next of the 50
                        // samples, which all share it.
                        scene.follow({"answerBox"});
                        return time;
                    }),
            {floor, 5});

    measure("Tap: the letter that solves the level", "ms", 9,
            inNewScenes(TO_UNSOLVED_LEVEL,
                        [](Scene& scene) {
                            // Six letters go in untimed, so that the sample holds only the release
                            // on the last one.
                            scene.game.type("ICELAN");
                            return scene.timeOfTap(scene.game.tileWith(u'D'));
                        }),
            {floor, 5});
}

void registerAnimations(const Baseline& floor) {
    const auto animation = [&](const char* name, const QStringList& taps,
                               const std::function<void(Scene&)>& begin) {
        measure("Slowest frame: " + std::string(name), "ms", 5,
                inNewScenes(taps,
                            [begin](Scene& scene) {
                                begin(scene);
                                return scene.slowestFrame();
                            }),
                {floor, 10});
    };
    animation("boxes and hint buttons coming in", {"playButton", "row 2"},
              [](Scene& scene) { scene.game.tap("row"); });
    // The right answer backwards, so the same tiles are enough to type it.
    animation("wrong answer", TO_UNSOLVED_LEVEL, [](Scene& scene) { scene.game.type("DNALECI"); });
    animation("right answer", TO_UNSOLVED_LEVEL, [](Scene& scene) { scene.game.type("ICELAND"); });
    // Index 5 is the sixth card, the first that is locked when five packs are open.
    animation("locked card", {"playButton"}, [](Scene& scene) { scene.game.tap("row", 5); });
}

void registerScrolling(const Baseline& floor) {
    const std::pair<std::string, QStringList> lists[] = {
        {"pack list", {"playButton"}},
        {"level grid", {"playButton", "row"}},
        {"settings", {"btnSettings"}},
        {"statistics", {"btnStatistics"}},
    };
    for (const auto& [name, taps] : lists) {
        measure("Slowest frame: scrolling the " + name, "ms", 5,
                inNewScenes(taps,
                            [](Scene& scene) {
                                Scroller& list = *Scroller::around(
                                    scene.game.stage.inputTargetAt(scene.game.stage.area().center()));
                                double slowest = 0;
                                // With a scroll range of 100, position runs through 0, 40 and 80
                                // and the list is sent to 40, 80 and 120, so the end is covered.
                                // Only the settling is timed. A list that cannot scroll gives 0.
                                for (qreal position = 0; position < list.maxScrollPosition();
                                     position += 40) {
                                    list.scrollTo(position + 40);
                                    slowest = std::max(slowest, millisecondsOf(StagePlayer::settle));
                                }
                                return slowest;
                            }),
                {floor, 10});
    }
}

void registerOpenings(const Baseline& floor) {
    const std::pair<std::string, QStringList> screens[] = {
        {"pack list", {"playButton"}},         {"level grid", {"playButton", "row"}},
        {"unsolved level", TO_UNSOLVED_LEVEL}, {"solved level", {"playButton", "row", "row 1"}},
        {"settings", {"btnSettings"}},         {"statistics", {"btnStatistics"}},
        {"free hints", {"getHintsButton"}},
    };
    for (const auto& [name, taps] : screens) {
        // The last tap of a path is the one measured, and those before it lead up to it: for the
        // level grid, "playButton" is the approach and "row" is timed. Going back lets a shared
        // scene open the screen again.
        const auto open = [last = taps.last()](Scene& scene) {
            const double time = scene.timeOfTap(scene.part(last));
            scene.game.back();
            return time;
        };
        const QStringList approach = taps.first(taps.size() - 1);
        measure("Opening for the first time: " + name, "ms", 5, inNewScenes(approach, open), {floor, 100});
        measure("Opening again: " + name, "ms", 21, inScene(approach, open), {floor, 30});
    }
    // A scene starts at home, so this screen is reached by going back and has no first opening to
    // measure.
    measure("Opening again: home", "ms", 21,
            inScene({},
                    [](Scene& scene) {
                        scene.follow({"playButton"});
                        return scene.timeOfTap(scene.part("backButton"));
                    }),
            {floor, 30});
}

double megabytesAfterARound(Scene& scene) {
    scene.game.bus.send(SettingsEvent{SettingsEvent::RESET_GAME_DATA});
    scene.game.solveEveryLevel();
    // Otherwise whatever the test runtime has gathered in this list would count towards the game's
    // heap.
    scene.runtime.heard = QStringList();
    const auto heap = mallinfo2();
    // The blocks in use from malloc's arenas and those it mapped separately, in bytes; 3145728
    // gives 3.0.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void registerMemory() {
    const auto firstRound = std::make_shared<double>();
    measure("Heap added by a second round of all 147 levels", "MB", 1,
            inScene({}, [firstRound](Scene& scene) {
                *firstRound = megabytesAfterARound(scene);
                // The first round has filled whatever is kept for good, so the difference is what
                // a further round adds. The first figure is stored in a statement of its own,
                // since the operands of a minus have no fixed order.
                return megabytesAfterARound(scene) - *firstRound;
            }));
    // Measures nothing itself: it repeats what the measure above has stored, so it has to run
    // after it.
    measure("Heap after the first round", "MB", 1,
            [firstRound] { return [firstRound] { return *firstRound; }; });
}

} // namespace

void registerFrameBenchmarks() {
    const Baseline floor = measure("Floor: repaint of one 1080x1920 picture", "ms", 301, repaintOfOnePicture);
    registerTaps(floor);
    registerAnimations(floor);
    registerScrolling(floor);
    registerOpenings(floor);
    registerMemory();
}

} // namespace tavik
