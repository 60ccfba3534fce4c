#pragma once

#include "platform/outside/ServiceScreens.h"

namespace tavik {

/// Words and dresses what the on-device services have to show.
class ServiceSheets : public ServiceScreens {
public:
    void showLeaderboard(int latestScore, int bestScore, Callback onClosed) override;
    void showOffer(int points, Callback onTaken, Callback onClosed) override;
    void showRatePrompt(const RatePromptTexts& texts, std::function<void(RateChoice)> onChosen) override;
    void showPictureCopied(std::function<void(bool)> onClosed) override;
};

} // namespace tavik
