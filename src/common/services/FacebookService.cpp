#include "common/services/FacebookService.h"

#include "vos/ConfigVO.h"

namespace tavik {

void FacebookService::authenticateFacebook(Callback onSignedIn) {
    if (social.isSignedInToFacebook()) {
        onSignedIn();
        return;
    }
    callback = std::move(onSignedIn);
    social.signInToFacebook([this] { onLoggedIn(); });
}

void FacebookService::displayFbPage() {
    social.presentPage(ConfigVO::FB_GAME_PAGE_ID);
}

void FacebookService::onLoggedIn() {
    const Callback latest = callback; // It may make the next request while it runs.
    latest();
}

} // namespace tavik
