/*
 * Keeps the latest and the best score in the service memory and shows them on the application's
 * own screen. Board ids are ignored, so all boards share the same two numbers.
 */
#include "platform/outside/device/DeviceLeaderboard.h"

#include <algorithm>
#include <utility>

namespace tavik {

namespace {

constexpr auto LATEST_SCORE = "latestScore";
constexpr auto BEST_SCORE = "bestScore";

} // namespace

bool DeviceLeaderboard::couldHaveWritten(const QJsonObject& memory) {
    using namespace MemoryValue;
    return holds(memory, LATEST_SCORE, Kind::Count) && holds(memory, BEST_SCORE, Kind::Count);
}

void DeviceLeaderboard::signIn(Callback onSignedIn) {
    later([this, onSignedIn = std::move(onSignedIn)] {
        signedIn = true;
        onSignedIn();
    });
}

void DeviceLeaderboard::submitScore(const QString&, int score, Callback onSubmitted) {
    // A missing best score reads as 0. After a first score of 40, a score of 25 becomes the latest
    // and the best stays 40.
    const int best = std::max(score, device.memory->value(BEST_SCORE).toInt());
    device.memory->store({{LATEST_SCORE, score}, {BEST_SCORE, best}});
    later(std::move(onSubmitted));
}

void DeviceLeaderboard::showLeaderboard(const QString&) {
    // Only the closing callback clears the flag, so a repeated request opens no second sheet.
    if (std::exchange(isShowing, true))
        return;
    device.screens.showLeaderboard(device.memory->value(LATEST_SCORE).toInt(),
                                   device.memory->value(BEST_SCORE).toInt(), [this] { isShowing = false; });
}

} // namespace tavik
