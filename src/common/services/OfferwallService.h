#pragma once

#include "common/model/MemCacheModel.h"
#include "common/utilities/TapjoyUtility.h"
#include "platform/bus/Actor.h"

namespace tavik {

class OfferwallService : public Actor {
public:
    using Actor::Actor;

    void displayOfferwall();

    /// Every later report of earned points goes to the latest requester, whenever it arrives.
    void getEarnedTapPoints(std::function<void(double amount)> onEarned);

private:
    void onExtensionInitialization(Offerwall& instance);
    void onTapPointsEarned(Offerwall& instance, const QString& points);

    TapjoyUtility connection{*inject<OutsideServices>().offerwall};
    MemCacheModel& inMemoryState = inject<MemCacheModel>();
    std::function<void(double)> callback;
};

} // namespace tavik
