/*
 * Builds the set of on-device services around one environment. The services that receive it share
 * a single ServiceMemory, and so one file, which lives until the last of them is gone. The
 * runtime, the stage and the screens are held by reference and must outlive the services.
 */
#include "platform/outside/device/DeviceServices.h"

#include "platform/outside/device/BrowserSocial.h"
#include "platform/outside/device/DailyOfferwall.h"
#include "platform/outside/device/DeviceLeaderboard.h"
#include "platform/outside/device/DeviceRatePrompt.h"
#include "platform/outside/device/ModuleReachability.h"
#include "platform/outside/device/SilentAnalytics.h"

namespace tavik {

OutsideServices makeDeviceServices(Runtime& runtime, Stage& stage, ServiceScreens& screens,
                                   const DeviceServiceSettings& settings) {
    // The file holds the members of three services, so one member that fails its owner's check
    // makes the whole file count as damaged.
    const auto couldHaveWritten = [](const QJsonObject& memory) {
        return DailyOfferwall::couldHaveWritten(memory) && DeviceLeaderboard::couldHaveWritten(memory) &&
               DeviceRatePrompt::couldHaveWritten(memory);
    };
    const DeviceEnvironment device{
        runtime, stage, screens,
        std::make_shared<ServiceMemory>(runtime.storageDirectory().filePath(settings.memoryFile),
                                        runtime.files(), couldHaveWritten)};
    // Both leaderboards use the same names in the same memory and so show the same scores.
    return {
        .reachability = std::make_unique<ModuleReachability>(),
        .googleGames = std::make_unique<DeviceLeaderboard>(device),
        .gameCenter = std::make_unique<DeviceLeaderboard>(device),
        .social = std::make_unique<BrowserSocial>(device),
        .offerwall = std::make_unique<DailyOfferwall>(device, settings.offerPage),
        .ratePrompt = std::make_unique<DeviceRatePrompt>(device, settings.storePage),
        .analytics = std::make_unique<SilentAnalytics>(),
    };
}

} // namespace tavik
