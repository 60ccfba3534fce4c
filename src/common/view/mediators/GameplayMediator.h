#pragma once

#include "common/events/HintEvents.h"
#include "common/events/PlayEvents.h"
#include "common/view/components/gameplay/Gameplay.h"
#include "common/view/mediators/ScreenMediator.h"

namespace tavik {

/// Turns the player's taps into requests to the rules, and their announcements into what is seen and heard.
class GameplayMediator : public ScreenMediator<Gameplay> {
public:
    using ScreenMediator::ScreenMediator;
    void onRegister() override;

private:
    void listenToView();
    void listenToPlay();
    void listenToHints();

    void onCorrectAnswer(const AnswerEvent& event);
    void onValidateHintRequirementCompleted(const ValidateHintRequirementEvent& reply);
    void onHintConfirmed(int kind);
    void onRemoveLetterComplete(bool wereLettersRemoved);
};

} // namespace tavik
