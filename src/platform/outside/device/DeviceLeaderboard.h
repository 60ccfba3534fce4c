#pragma once

#include "platform/outside/OutsideServices.h"
#include "platform/outside/device/DeviceService.h"

namespace tavik {

/// A board of one player: the latest and the best score on this device.
class DeviceLeaderboard : public DeviceService, public GameService {
public:
    using DeviceService::DeviceService;

    bool isSupported() const override { return true; }
    void create() override {}
    bool isSignedIn() const override { return signedIn; }
    void signIn(Callback onSignedIn) override;
    void submitScore(const QString& boardId, int score, Callback onSubmitted) override;
    void showLeaderboard(const QString& boardId) override;

    /// Whether the members that it keeps in the memory are what it could have written.
    static bool couldHaveWritten(const QJsonObject& memory);

private:
    bool signedIn = false;
    bool isShowing = false;
};

} // namespace tavik
