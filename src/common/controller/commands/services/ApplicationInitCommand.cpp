/*
 * Starts outside services on demand, with one event type for each start-up. Flags in the shared
 * ApplicationModel remember which requests have been made, so a repeated request returns at once.
 */
#include "common/controller/commands/services/ApplicationInitCommand.h"

#include "vos/ConfigVO.h"

#include <utility>

namespace tavik {

void ApplicationInitCommand::execute() {
    if (event.type == ApplicationInitEvent::INITIALIZE_GAME_CENTRE)
        initializeGameCentre();
    else if (event.type == ApplicationInitEvent::INITIALIZE_RATE_BOX)
        initializeRateBox();
    else if (event.type == ApplicationInitEvent::INITIALIZE_SOCIAL_CENTRE)
        initializeSocialCentre();
    else if (event.type == ApplicationInitEvent::INITIALIZE_FACEBOOK)
        initializeFacebook();
}

void ApplicationInitCommand::initializeGameCentre() {
    // exchange sets the flag and returns its old value in one step: the first call sees false and
    // goes on, the next sees true and leaves.
    if (std::exchange(applicationModel.gameCentreInitialized, true))
        return;
    for (GameService* service : {outside.googleGames.get(), outside.gameCenter.get()}) {
        if (service->isSupported())
            service->create();
    }
}

void ApplicationInitCommand::initializeRateBox() {
    // The exchange stands on the left of the ||, so the flag is set before support is checked.
    if (std::exchange(applicationModel.rateBoxInitialized, true) || !outside.ratePrompt->isSupported())
        return;
    outside.ratePrompt->create({
        .storeId = "",
        .title = "Rate Tavik Quiz",
        .message = "If you Enjoy Tavik Quiz please take a moment to rate. Thank you for your support!",
        .rateLabel = "Rate Tavik Quiz",
        .laterLabel = "Not Now",
        .neverLabel = "No Thanks",
    });
}

void ApplicationInitCommand::initializeSocialCentre() {
    if (std::exchange(applicationModel.socialCentreInitialized, true))
        return;
    if (outside.social->isSupported())
        outside.social->create();
}

void ApplicationInitCommand::initializeFacebook() {
    // The flag is taken before the checks below, so the social centre has to be requested before
    // Facebook. A later request does not try again.
    if (std::exchange(applicationModel.facebookInitialized, true))
        return;
    // The flag tells only that the social centre was requested. Asking for support as well shows
    // whether create was called on it.
    const bool exists = applicationModel.socialCentreInitialized && outside.social->isSupported();
    if (exists && outside.social->isFacebookSupported())
        outside.social->startFacebook(ConfigVO::FBAPPID, "");
}

} // namespace tavik
