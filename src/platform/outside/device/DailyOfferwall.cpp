#include "platform/outside/device/DailyOfferwall.h"

#include <QRandomGenerator>

#include <algorithm>
#include <limits>
#include <utility>

namespace tavik {

namespace {

constexpr int REWARD = 10;
constexpr auto TAKEN_ON = "offerTakenOn";
constexpr auto UNREPORTED_POINTS = "unreportedPoints";
/// What the points being credited made: the points, and the id that the record carries with them.
/// Earlier versions wrote the hint count that the credit made in place of the id.
constexpr auto RECEIPT = "creditReceipt";
constexpr auto POINTS = "points";
constexpr auto ID = "id";
constexpr auto HINTS = "hints";

} // namespace

bool DailyOfferwall::couldHaveWritten(const QJsonObject& memory) {
    using namespace MemoryValue;
    if (!holds(memory, TAKEN_ON, Kind::Day) || !holds(memory, UNREPORTED_POINTS, Kind::Count))
        return false;
    const QJsonValue receipt = memory.value(RECEIPT);
    if (isUnset(receipt))
        return true;
    const QJsonObject credit = receipt.toObject();
    const QJsonValue id = credit.value(ID);
    const bool isNamed = (id.isString() && !id.toString().isEmpty()) || is(credit.value(HINTS), Kind::Count);
    // The points of a receipt are still owed until it is dropped.
    return receipt.isObject() && isNamed && is(credit.value(POINTS), Kind::Count) &&
           credit.value(POINTS).toInt() > 0 &&
           credit.value(POINTS).toInt() <= memory.value(UNREPORTED_POINTS).toInt();
}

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

int DailyOfferwall::owed() const {
    return device.memory->value(UNREPORTED_POINTS).toInt();
}

void DailyOfferwall::takeOffer() {
    const int debt = owed() <= std::numeric_limits<int>::max() - REWARD ? owed() + REWARD : owed();
    device.memory->store({{TAKEN_ON, today().toString(Qt::ISODate)}, {UNREPORTED_POINTS, debt}});
    device.runtime.openAddress(page);
}

void DailyOfferwall::setEarnedPointsListener(std::function<void(const QString&)> listener) {
    onEarned = std::move(listener);
}

void DailyOfferwall::requestPoints() {
    later([this] { reportPoints(); });
}

/// The debt is paid in three writes, each after the one before. The receipt goes ahead of the hints,
/// which the record saves together with the receipt's id; the debt is cleared only once they are on the
/// disk, and everything that the game saved before them. A start between the two finds the receipt, and
/// tells from the id in the record whether the credit reached it, whatever else the record says.
void DailyOfferwall::reportPoints() {
    const int points = owed();
    if (points <= 0 || !onEarned)
        return;
    crediting = points;
    onEarned(QString::number(points));
    if (std::exchange(crediting, 0) != 0)
        return; // Nothing was credited.
    device.memory->store({{UNREPORTED_POINTS, owed() - points}, {RECEIPT, {}}},
                         FileWriter::Order::AfterEarlier);
}

/// The id tells this credit from every other, also from one of a run whose memory was lost.
QString DailyOfferwall::noteCredit() {
    if (crediting == 0)
        return {};
    const QString id = QString::number(QRandomGenerator::system()->generate64(), 16);
    device.memory->store({{RECEIPT, QJsonObject{{POINTS, crediting}, {ID, id}}}});
    crediting = 0;
    return id;
}

/// A record is missing only before the first credit, or after a reset, cut short, that took the record that
/// the credit reached.
void DailyOfferwall::noteSavedCredit(int hints, const QString& carried, bool isRecordNew) {
    const QJsonObject receipt = device.memory->value(RECEIPT).toObject();
    if (receipt.isEmpty())
        return;
    const bool hasLanded = isRecordNew || (receipt.contains(ID) ? receipt.value(ID).toString() == carried
                                                                : receipt.value(HINTS).toInt() == hints);
    QJsonObject settled{{RECEIPT, {}}};
    if (hasLanded)
        settled[UNREPORTED_POINTS] = std::max(0, owed() - receipt.value(POINTS).toInt());
    device.memory->store(settled);
}

} // namespace tavik
