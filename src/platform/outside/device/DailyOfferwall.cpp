#include "platform/outside/device/DailyOfferwall.h"

#include <utility>

namespace tavik {

namespace {

constexpr int REWARD = 10;
constexpr auto TAKEN_ON = "offerTakenOn";
constexpr auto UNREPORTED_POINTS = "unreportedPoints";

} // namespace

void DailyOfferwall::connectTo(const QString&, const QString&, const QVariantMap&,
                               std::function<void(bool)> onAnswer) {
    later([onAnswer = std::move(onAnswer)] { onAnswer(true); });
}

void DailyOfferwall::showOffers() {
    if (std::exchange(isShowing, true))
        return;
    Callback onTaken;
    if (device.memory->value(TAKEN_ON).toString() != today().toString(Qt::ISODate))
        onTaken = [this] { takeOffer(); };

    device.stage.setCovered(true);
    device.screens.showOffer(REWARD, onTaken, [this] {
        isShowing = false;
        device.stage.setCovered(false);
    });
}

void DailyOfferwall::takeOffer() {
    const double unreported = device.memory->value(UNREPORTED_POINTS).toDouble();
    device.memory->store(
        {{TAKEN_ON, today().toString(Qt::ISODate)}, {UNREPORTED_POINTS, unreported + REWARD}});
    device.runtime.openAddress(page);
}

void DailyOfferwall::setEarnedPointsListener(std::function<void(const QString&)> listener) {
    onEarned = std::move(listener);
}

void DailyOfferwall::requestPoints() {
    later([this] { reportPoints(); });
}

void DailyOfferwall::reportPoints() {
    const int points = device.memory->value(UNREPORTED_POINTS).toInt();
    if (points <= 0 || !onEarned)
        return;
    // The listener has saved the points as hints when it returns; only then is the debt paid.
    onEarned(QString::number(points));
    device.memory->store({{UNREPORTED_POINTS, device.memory->value(UNREPORTED_POINTS).toDouble() - points}});
}

} // namespace tavik
