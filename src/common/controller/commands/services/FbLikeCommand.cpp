/*
 * Leads to a Facebook sign-in through a chain of callbacks: start the services, check the
 * connection, authenticate, report. A failed connection check is reported, while missing social
 * support ends the command without an event.
 */
#include "common/controller/commands/services/FbLikeCommand.h"

namespace tavik {

void FbLikeCommand::execute() {
    dispatch(ApplicationInitEvent{ApplicationInitEvent::INITIALIZE_SOCIAL_CENTRE});
    dispatch(ApplicationInitEvent{ApplicationInitEvent::INITIALIZE_FACEBOOK});
    if (outside.social->isSupported())
        internetManagementService.checkInternetConnectivity(holdFor(&FbLikeCommand::onConnectionCheckReply));
}

void FbLikeCommand::onConnectionCheckReply(bool available) {
    if (available)
        facebookService.authenticateFacebook(holdFor(&FbLikeCommand::likeOnFacebook));
    else
        dispatch(InternetManagementEvent{InternetManagementEvent::INTERNET_CONNECTION_FAILED});
}

// Called back by authenticateFacebook. It likes nothing itself and only tells listeners that the
// sign-in is done.
void FbLikeCommand::likeOnFacebook() {
    dispatch(FbLikeEvent{FbLikeEvent::FB_AUTHENTICATED});
}

} // namespace tavik
