#pragma once

#include "platform/outside/OutsideServices.h"
#include "platform/outside/device/DeviceService.h"

namespace tavik {

/// One offer: a visit to a web page, rewarded once in a calendar day.
class DailyOfferwall : public DeviceService, public Offerwall {
public:
    DailyOfferwall(DeviceEnvironment device, QUrl page)
        : DeviceService(std::move(device)), page(std::move(page)) {}

    void connectTo(const QString&, const QString&, const QVariantMap&,
                   std::function<void(bool)> onAnswer) override;
    void showOffers() override;
    void setEarnedPointsListener(std::function<void(const QString&)> listener) override;
    void requestPoints() override;
    QString noteCredit() override;
    void noteSavedCredit(int hints, const QString& receipt, bool isRecordNew) override;

    /// Whether the members that the offer keeps in the memory are what it could have written.
    static bool couldHaveWritten(const QJsonObject& memory);

private:
    int owed() const;
    void takeOffer();
    void reportPoints();

    QUrl page;
    std::function<void(const QString&)> onEarned;
    /// The points being credited, until their receipt is written.
    int crediting = 0;
    bool isShowing = false;
};

} // namespace tavik
