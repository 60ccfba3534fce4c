/*
 * Declares a SocialExtension that needs no setup of its own and keeps only an app id and two
 * flags, none of them saved between runs.
 */
#pragma once

#include "platform/outside/OutsideServices.h"
#include "platform/outside/device/DeviceService.h"

namespace tavik {

/// Shares through the services' public web addresses. The browser does its own signing in.
class BrowserSocial : public DeviceService, public SocialExtension {
public:
    using DeviceService::DeviceService;

    bool isSupported() const override { return true; }
    void create() override {}

    bool isFacebookSupported() const override { return true; }
    // Must come before showShareDialog(), which sends the stored id. The suffix is not used.
    void startFacebook(const QString& appId, const QString&) override { facebookAppId = appId; }
    bool isSignedInToFacebook() const override { return signedIn; }
    void signInToFacebook(Callback onLoggedIn) override;
    void presentPage(const QString& pageId) override;
    void showShareDialog(const FacebookShare& share) override;

    bool isTweetSheetAvailable() const override { return true; }
    void showTweetSheet(const QString& text, const QByteArray& png) override;

private:
    QString facebookAppId;
    bool signedIn = false;
    // True from the request for the notice until its callback runs, which keeps a second notice
    // from opening over the first.
    bool isShowingNotice = false;
};

} // namespace tavik
