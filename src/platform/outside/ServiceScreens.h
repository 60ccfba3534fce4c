#pragma once

#include "platform/outside/OutsideServices.h"

namespace tavik {

/// What the on-device services have to show. The application draws and words these sheets, so that
/// they look like the rest of it. Each closes with the back key.
class ServiceScreens {
public:
    enum class RateChoice { Rate, Later, Never };

    virtual ~ServiceScreens() = default;

    virtual void showLeaderboard(int latestScore, int bestScore, Callback onClosed) = 0;
    /// Without `onTaken`, the offer is shown as already taken.
    virtual void showOffer(int points, Callback onTaken, Callback onClosed) = 0;
    virtual void showRatePrompt(const RatePromptTexts& texts, std::function<void(RateChoice)> onChosen) = 0;
    virtual void showPictureCopied(std::function<void(bool goOn)> onClosed) = 0;
};

} // namespace tavik
