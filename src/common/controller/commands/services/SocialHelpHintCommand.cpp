/*
 * Starts the social centre and, where it is supported, checks the connection before acting on the
 * button that came with the event. The Facebook path waits for a login and then announces
 * FB_LOGGED_IN, while the Twitter path opens a tweet sheet with the level's picture. Without
 * social support the command ends there, with no event to say so.
 */
#include "common/controller/commands/services/SocialHelpHintCommand.h"

#include "ImageData.h"
#include "platform/runtime/Files.h"
#include "vos/ConfigVO.h"

namespace tavik {

void SocialHelpHintCommand::execute() {
    dispatch(ApplicationInitEvent{ApplicationInitEvent::INITIALIZE_SOCIAL_CENTRE});
    if (outside.social->isSupported())
        internetManagementService.checkInternetConnectivity(
            holdFor(&SocialHelpHintCommand::onConnectionCheckReply));
}

void SocialHelpHintCommand::onConnectionCheckReply(bool available) {
    if (available)
        initiateSocialHintHelp();
    else
        dispatch(InternetManagementEvent{InternetManagementEvent::INTERNET_CONNECTION_FAILED});
}

void SocialHelpHintCommand::initiateSocialHintHelp() {
    // Any other button, or Twitter without a tweet sheet, ends the command quietly.
    if (event.buttonClicked == ConfigVO::FB_BUTTON_CLICKED) {
        dispatch(ApplicationInitEvent{ApplicationInitEvent::INITIALIZE_FACEBOOK});
        facebookService.authenticateFacebook(holdFor(&SocialHelpHintCommand::onLoggedIn));
    } else if (event.buttonClicked == ConfigVO::TWITTER_BUTTON_CLICKED &&
               outside.social->isTweetSheetAvailable()) {
        postOnTwitter();
    }
}

void SocialHelpHintCommand::onLoggedIn() {
    dispatch(FacebookLoginEvent{FacebookLoginEvent::FB_LOGGED_IN});
}

void SocialHelpHintCommand::postOnTwitter() {
    // Pack index and level index together form the picture's key; if no picture is found, no sheet
    // opens.
    if (const auto picture = ImageData::find(ImageData::key(levelModel.packIndex, levelModel.index)))
        outside.social->showTweetSheet("Who knows this tavik?", readFile(picture->largeFile).value());
}

} // namespace tavik
