#pragma once

#include "platform/bus/Actor.h"
#include "platform/outside/OutsideServices.h"

namespace tavik {

class FacebookService : public Actor {
public:
    using Actor::Actor;

    /// Calls back at once when the player is signed in already. Otherwise only the latest requester is
    /// told of the sign-in.
    void authenticateFacebook(Callback onSignedIn);
    void displayFbPage();

private:
    void onLoggedIn();

    SocialExtension& social = *inject<OutsideServices>().social;
    Callback callback;
};

} // namespace tavik
