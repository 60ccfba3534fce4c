#pragma once

#include "platform/bus/Actor.h"
#include "platform/outside/OutsideServices.h"
#include "vos/ConfigVO.h"

namespace tavik {

/// Asks whether a well-known public address answers. Every request gets one answer of its own, later.
class InternetManagementService : public Actor {
public:
    using Actor::Actor;

    void checkInternetConnectivity(std::function<void(bool available)> callback) {
        reachability.check(testURL, std::move(callback));
    }

private:
    Reachability& reachability = *inject<OutsideServices>().reachability;
    const QUrl testURL{ConfigVO::PROBE_URL};
};

} // namespace tavik
