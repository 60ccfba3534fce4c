#include "common/services/FacebookService.h"

#include "vos/ConfigVO.h"

#include <utility>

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
    if (const Callback waiting = std::exchange(callback, nullptr))
        waiting();
}

} // namespace tavik
