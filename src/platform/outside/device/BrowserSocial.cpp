/*
 * Turns sharing requests into web addresses for the runtime to open, so no result comes back from
 * the page. The app id kept by startFacebook() goes into the share dialog's address. A tweet takes
 * a longer way: the picture is copied, a notice is shown, and the address opens only if the player
 * goes on.
 */
#include "platform/outside/device/BrowserSocial.h"

#include <QByteArrayList>

#include <utility>

namespace tavik {

namespace {

// Encoding the values keeps an & or = inside them from splitting the query: the text "a&b" becomes
// text=a%26b. The address and the names go in as they are, so they must already be valid in a URL.
QUrl withQuery(const QByteArray& address, std::initializer_list<std::pair<const char*, QString>> values) {
    QByteArrayList items;
    for (const auto& [name, value] : values)
        items.append(name + ('=' + QUrl::toPercentEncoding(value)));
    return QUrl::fromEncoded(address + '?' + items.join('&'));
}

} // namespace

void BrowserSocial::signInToFacebook(Callback onLoggedIn) {
    later([this, onLoggedIn = std::move(onLoggedIn)] {
        // Set before the callback, so that isSignedInToFacebook() already answers true inside it.
        signedIn = true;
        onLoggedIn();
    });
}

void BrowserSocial::presentPage(const QString& pageId) {
    device.runtime.openAddress(
        QUrl::fromEncoded("https://www.facebook.com/" + QUrl::toPercentEncoding(pageId)));
}

void BrowserSocial::showShareDialog(const FacebookShare& share) {
    const QUrl dialog =
        withQuery("https://www.facebook.com/dialog/feed", {
                                                              {"app_id", facebookAppId},
                                                              {"name", share.name},
                                                              {"caption", share.caption},
                                                              {"description", share.description},
                                                              {"link", share.link},
                                                              {"picture", share.pictureAddress},
                                                          });
    device.runtime.openAddress(dialog);
}

void BrowserSocial::showTweetSheet(const QString& text, const QByteArray& png) {
    // An address cannot carry the picture. The player is told first, since the browser may cover the game.
    device.runtime.copyPicture(png);
    // Sets the flag and tests its old value in one step: a call made while the notice is open
    // stops here.
    if (std::exchange(isShowingNotice, true))
        return;
    device.screens.showPictureCopied([this, text](bool goOn) {
        isShowingNotice = false;
        if (goOn)
            device.runtime.openAddress(withQuery("https://twitter.com/intent/tweet", {{"text", text}}));
    });
}

} // namespace tavik
