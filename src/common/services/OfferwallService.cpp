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
    instance.setEarnedPointsListener([this](const QString& points) { onTapPointsEarned(points); });
    instance.requestPoints();
}

void OfferwallService::onTapPointsEarned(const QString& points) {
    const double amount = points.toDouble();
    if (std::isfinite(amount) && amount > 0)
        callback(amount);
}

} // namespace tavik
