/*
 * Shows the offerwall and turns its reports of earned points into calls to the latest requester. A
 * request stores the callback, then sets the listener and asks for the points once the extension
 * is at hand; the receipt of a credit is stored after the callback has run.
 */
#include "common/services/OfferwallService.h"

#include <cmath>

namespace tavik {

void OfferwallService::displayOfferwall() {
    connection.getExtension(&Offerwall::showOffers);
}

void OfferwallService::getEarnedTapPoints(std::function<void(double)> onEarned) {
    callback = std::move(onEarned);
    connection.getExtension([this](Offerwall& instance) { onExtensionInitialization(instance); });
}

void OfferwallService::onExtensionInitialization(Offerwall& instance) {
    // The listener is set before the points are requested, so that an answer finds it in place.
    instance.setEarnedPointsListener(
        [this, &instance](const QString& points) { onTapPointsEarned(instance, points); });
    instance.requestPoints();
}

void OfferwallService::onTapPointsEarned(Offerwall& instance, const QString& points) {
    const double amount = points.toDouble();
    // Text that is not a number converts to 0 and ends here too, so the callback only gets finite
    // amounts above zero.
    if (!std::isfinite(amount) || amount <= 0)
        return;
    // The new count goes to the disk when this work ends, after the offerwall has noted it.
    const EventDispatcher::Scope crediting(bus());
    callback(amount);
    // An empty receipt leaves the stored one as it was.
    if (const QString receipt = instance.noteCredit(); !receipt.isEmpty())
        inMemoryState.setCreditReceipt(receipt);
}

} // namespace tavik
