/*
 * Tracks whether a session would be running, without sending data: keys come first, since a start
 * takes effect only once a key was present.
 */
#pragma once

#include "platform/outside/OutsideServices.h"

#include <QOperatingSystemVersion>

namespace tavik {

/// Keeps the rules of a session and sends nothing anywhere.
class SilentAnalytics : public Analytics {
public:
    explicit SilentAnalytics(
        QOperatingSystemVersion::OSType platform = QOperatingSystemVersion::currentType())
        : platform(platform) {}

    void setKeys(const QString& androidKey, const QString& iosKey) override {
        // Each platform other than iOS, desktops included, goes by the Android key.
        hasKey = !(platform == QOperatingSystemVersion::IOS ? iosKey : androidKey).isEmpty();
    }
    void startSession() override { inSession = hasKey; }
    void endSession() override { inSession = false; }

    bool isInSession() const { return inSession; }

private:
    QOperatingSystemVersion::OSType platform;
    bool hasKey = false;
    bool inSession = false;
};

} // namespace tavik
