#pragma once

#include "platform/outside/OutsideServices.h"

namespace tavik {

/// Connects to the offerwall on first use. There is one waiting slot: a request made while the
/// connection is pending displaces the one before it.
class TapjoyUtility {
public:
    using Requester = std::function<void(Offerwall&)>;

    explicit TapjoyUtility(Offerwall& extension) : extension(extension) {}

    void getExtension(Requester requester);

private:
    void initializeOfferWall();
    void connectSucceeded();

    Offerwall& extension;
    bool isConnected = false;
    Requester callback;
};

} // namespace tavik
