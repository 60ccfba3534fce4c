#pragma once

#include "platform/outside/OutsideServices.h"
#include "platform/outside/device/DeviceService.h"

#include <optional>

namespace tavik {

/// Asks for a rating after five launches and three days, and only over the first screen.
class DeviceRatePrompt : public DeviceService, public RatePrompt {
public:
    DeviceRatePrompt(DeviceEnvironment device, QUrl storePage)
        : DeviceService(std::move(device)), storePage(std::move(storePage)) {}

    bool isSupported() const override { return true; }
    void create(const RatePromptTexts& promptTexts) override;
    void onLaunch() override;

    /// Whether the members that it keeps in the memory are what it could have written.
    static bool couldHaveWritten(const QJsonObject& memory);

private:
    bool isSettled() const;
    QDate countingSince() const;
    void startCounting(int launches);
    void showSoonIfDue();
    void onChosen(ServiceScreens::RateChoice choice);

    QUrl storePage;
    std::optional<RatePromptTexts> texts;
};

} // namespace tavik
