#pragma once

#include "Tavik.h"
#include "driver/BusPlayer.h"
#include "driver/StagePlayer.h"
#include "driver/TestRuntime.h"

namespace tavik {

inline constexpr QSize TALL{480, 800};
inline constexpr QSize WIDE{768, 1024};

/// Lets a game exist before the players that it is handed to.
struct RunningApplication {
    ManualAnimationClock animationClock;
    Tavik application;
};

/// One run of the whole application, with the moves that a player makes on its screens.
class Game : private RunningApplication, public StagePlayer {
public:
    Game(Runtime& runtime, QSize windowSize,
         const Tavik::ServicesFactory& makeServices = Tavik::onDeviceServices, PacksReadAhead packs = {});

    /// From the home screen, and past the entry animation.
    void openLevel(int packIndex, int index) const;
    void awaitEntryAnimation() const { wait(4); }
    Element& tileWith(QChar letter) const;
    /// Taps these letters on the keypad; spaces are skipped.
    void type(const QString& letters) const;
    /// From the home screen of a fresh game, and back to it.
    void solveEveryLevel(const std::function<void()>& afterEachAnswer = {}) const;
    /// Taps the hint's button and then OK.
    void buyHint(const QString& button) const;
    /// Through the language list of the settings screen, which must be on top.
    void chooseLanguage(int row) const;

    /// The rows joined by "/", with "_" for an empty box and ">" for the enter mark.
    QString answerRows() const;
    QString toast() const { return sees("toastText") ? textOf(*all("toastText").last()) : QString(); }
    QString hintsInHeader() const { return counter("hintSummary"); }
    QString solvedInHeader() const { return counter("tavikSummary"); }

    BusPlayer bus{application.context()};

private:
    QString counter(const QString& name) const;
};

/// The packs, read once in the process: the content is built in and never changes, so a game can take
/// them ready rather than read them at every start.
const PacksReadAhead& packsReadOnce();

/// Plays over the bus in a run without screens, so that the next game finds the progress saved.
void prepareProgress(Runtime& runtime, const std::function<void(const BusPlayer&)>& play);

} // namespace tavik
