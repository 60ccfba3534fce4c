/*
 * Hands the offerwall to a requester, at once when connected, else after a connection succeeds.
 */
#include "common/utilities/TapjoyUtility.h"

#include "vos/ConfigVO.h"

namespace tavik {

void TapjoyUtility::getExtension(Requester requester) {
    callback = requester;
    if (isConnected)
        requester(extension);
    else
        initializeOfferWall();
}

void TapjoyUtility::initializeOfferWall() {
    // The callback holds this object's address, so the object must outlive the attempt. After a
    // failure no requester runs, and the next getExtension() tries again.
    extension.connectTo(ConfigVO::TJ_ID, ConfigVO::TJ_SECRET_KEY, {{"enable_logging", true}},
                        [this](bool succeeded) {
                            if (succeeded)
                                connectSucceeded();
                        });
}

void TapjoyUtility::connectSucceeded() {
    // Set first, so that a request made inside the requester is served at once.
    isConnected = true;
    const Requester requester = callback; // It may make the next request while it runs.
    requester(extension);
}

} // namespace tavik
