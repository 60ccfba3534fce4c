#include "platform/outside/device/DailyOfferwall.h"

#include <utility>

namespace tavik {

namespace {

constexpr int REWARD = 10;
constexpr auto TAKEN_ON = "offerTakenOn";
constexpr auto UNREPORTED_POINTS = "unreportedPoints";
/// What the points being credited made: the points and the hint count.
constexpr auto RECEIPT = "creditReceipt";
constexpr auto POINTS = "points";
constexpr auto HINTS = "hints";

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

/// The debt is paid in three writes, each after the one before. The receipt goes ahead of the hints; the
/// debt is cleared only once they are on the disk, and everything that the game saved before them. A start
/// between the two finds the receipt and the status file, and tells from the hint count there whether the
/// credit reached it.
void DailyOfferwall::reportPoints() {
    const int points = device.memory->value(UNREPORTED_POINTS).toInt();
    if (points <= 0 || !onEarned)
        return;
    crediting = points;
    onEarned(QString::number(points));
    if (std::exchange(crediting, 0) != 0)
        return; // Nothing was credited.
    device.memory->store(
        {{UNREPORTED_POINTS, device.memory->value(UNREPORTED_POINTS).toDouble() - points}, {RECEIPT, {}}},
        FileWriter::Order::AfterEarlier);
}

void DailyOfferwall::noteCredit(int hints) {
    if (crediting == 0)
        return;
    device.memory->store({{RECEIPT, QJsonObject{{POINTS, crediting}, {HINTS, hints}}}});
    crediting = 0;
}

void DailyOfferwall::noteSavedHints(int hints) {
    const QJsonObject receipt = device.memory->value(RECEIPT).toObject();
    if (receipt.isEmpty())
        return;
    QJsonObject settled{{RECEIPT, {}}};
    if (receipt[HINTS].toInt() == hints) {
        settled[UNREPORTED_POINTS] =
            device.memory->value(UNREPORTED_POINTS).toDouble() - receipt[POINTS].toDouble();
    }
    device.memory->store(settled);
}

} // namespace tavik
