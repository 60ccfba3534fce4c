/*
 * Joins the puzzle screen to the game's rules through events. A tap goes out as a request on the
 * context bus, and the answer comes back there and changes the view, shows a toast or plays a
 * sound; the previous and next buttons act on the view directly. A hint button takes two rounds: a
 * price check, whose reply picks the clue, the purchase box or a confirmation, and then the hint
 * itself once the player confirms. No state is kept here: the current level is read from the view,
 * and indexes travel inside the events.
 */
#include "common/view/mediators/GameplayMediator.h"

#include "common/events/ProgressEvents.h"
#include "common/model/LevelModel.h"
#include "common/view/constants/Sounds.h"
#include "platform/ui/Stage.h"
#include "vos/ConfigVO.h"

namespace tavik {

namespace {

/// Marks the price checks that the hint buttons ask for.
constexpr int HINT_BUTTON_CHECK = 0;

} // namespace

void GameplayMediator::onRegister() {
    listenToView();
    listenToPlay();
    listenToHints();
    toastWhenOffline();
}

void GameplayMediator::listenToView() {
    relay(LevelLoadEvent::BEGIN);
    addViewListener(ViewEvent::KEYPAD_CLICKED, [this](const ViewEvent& event) {
        dispatch(LetterOptionsEvent{LetterOptionsEvent::PICKED, event.index});
    });
    addViewListener(ViewEvent::LETTERBOX_CLICKED, [this](const ViewEvent& event) {
        dispatch(LetterSelectionsEvent{LetterSelectionsEvent::CLEARED, event.index});
    });
    // Nothing is granted yet. The mark sent along lets onValidateHintRequirementCompleted tell the
    // reply to this request from replies to other callers.
    addViewListener(ViewEvent::HINT_CLICKED, [this](const ViewEvent& event) {
        dispatch(ValidateHintRequirementEvent{ValidateHintRequirementEvent::BEGIN, event.index, false,
                                              HINT_BUTTON_CHECK});
    });
    // Second half of the show-letter hint: onHintConfirmed puts up the placeholders, and the one
    // tapped names the box to reveal.
    addViewListener(ViewEvent::PLACEHOLDER_CLICKED, [this](const ViewEvent& event) {
        dispatch(ShowLetterHintEvent{ShowLetterHintEvent::BEGIN, event.index});
    });
    addViewListener(ViewEvent::SOCIAL_DIALOGBOX_CLICKED, [this](const ViewEvent& event) {
        dispatch(SocialHelpHintEvent{SocialHelpHintEvent::BEGIN, event.index});
    });
    addViewListener(ViewEvent::HINT_BOX_OK_CLICKED,
                    [this](const ViewEvent& event) { onHintConfirmed(event.index); });
    // The level is read at the tap, not at registration, so the step counts from the level then on
    // screen: from index 5, previous asks for 4 and next for 6.
    addViewListener(ViewEvent::PREVIOUS_CLICKED,
                    [this] { view.updateNavigationView(view.level().index - 1); });
    addViewListener(ViewEvent::NEXT_CLICKED, [this] { view.updateNavigationView(view.level().index + 1); });
}

void GameplayMediator::listenToPlay() {
    addContextListener(LevelLoadEvent::COMPLETED,
                       [this](const LevelLoadEvent& event) { view.showLevel(*event.data); });
    addContextListener(LetterSelectionsEvent::UPDATED, [this](const LetterSelectionsEvent& event) {
        view.updateAnswerBox(event.index, event.data, event.isHintChange);
    });
    addContextListener(LetterOptionsEvent::UPDATED, [this](const LetterOptionsEvent& event) {
        view.updateKeypad(event.index, event.label);
    });
    addContextListener(AnswerEvent::CORRECT, [this](const AnswerEvent& event) { onCorrectAnswer(event); });
    // A near miss sounds like a wrong answer, but has its own text and leaves the picture still.
    addContextListener(AnswerEvent::PARTIALLY_CORRECT, [this] {
        toast("gameplayScreen.almostGoodToast");
        Sounds::WrongAnswer.play();
    });
    addContextListener(AnswerEvent::INCORRECT, [this] {
        view.animateTavikImage();
        toast("gameplayScreen.wrongAnswer");
        Sounds::WrongAnswer.play();
    });
    // The event must carry a LevelUnlockVO; std::get throws std::bad_variant_access if it holds
    // another type.
    addContextListener(GameEvent::PACK_UNLOCKED, [this](const GameEvent& event) {
        view.showLevelUp(std::get<LevelUnlockVO>(event.content));
    });
}

void GameplayMediator::listenToHints() {
    addContextListener(
        ValidateHintRequirementEvent::COMPLETED,
        [this](const ValidateHintRequirementEvent& reply) { onValidateHintRequirementCompleted(reply); });
    addContextListener(RemoveLetterHintEvent::COMPLETED,
                       [this](const RemoveLetterHintEvent& event) { onRemoveLetterComplete(event.status); });
    addContextListener(SentenceClueEvent::COMPLETED, [this](const SentenceClueEvent& event) {
        view.displaySentenceClueBox(event.description);
    });
}

void GameplayMediator::onCorrectAnswer(const AnswerEvent& event) {
    view.showSolved(event);
    toast("gameplayScreen.newHint");
    Sounds::RightAnswer.play();
}

// The order of the tests matters. Replies with another caller's mark are dropped first, as they
// arrive on the same bus. A metaInformation of exactly "true" then leads straight to the clue,
// with no confirmation and whatever isMinHintAvailable says. Only after that does a lack of hints
// open the purchase box; otherwise the dialog is built for the hint kind in reply.index.
void GameplayMediator::onValidateHintRequirementCompleted(const ValidateHintRequirementEvent& reply) {
    if (reply.callerCheck != HINT_BUTTON_CHECK)
        return;
    if (reply.metaInformation == "true") {
        dispatch(SentenceClueEvent{SentenceClueEvent::BEGIN, reply.index});
    } else if (!reply.isMinHintAvailable) {
        view.displayIAPBox();
    } else {
        view.displayHintBox(createPopUp<HintDialogBox>(reply.index));
    }
}

void GameplayMediator::onHintConfirmed(int kind) {
    switch (kind) {
    case ConfigVO::COMPLETE_ANSWER_HINTS_INDEX:
        dispatch(CompleteAnswerHintEvent{CompleteAnswerHintEvent::BEGIN});
        break;
    case ConfigVO::SHOW_LETTER_HINT_INDEX: // The charge follows the choice of a box.
        // Only shows the places to choose from; ShowLetterHintEvent goes out later, from the
        // PLACEHOLDER_CLICKED listener.
        view.displayShowLetterPlaceholders();
        break;
    case ConfigVO::REMOVE_LETTER_HINT_INDEX:
        dispatch(RemoveLetterHintEvent{RemoveLetterHintEvent::BEGIN});
        break;
    // Any kind without a case of its own counts as a sentence clue, so a new hint kind needs its
    // own case above.
    default:
        dispatch(SentenceClueEvent{SentenceClueEvent::BEGIN, kind});
    }
}

void GameplayMediator::onRemoveLetterComplete(bool wereLettersRemoved) {
    // The toast tells the player why nothing happened when no letter was taken away.
    if (wereLettersRemoved)
        Sounds::ExplosionSound.play();
    else
        toast("gameplayScreen.non-matching_removed");
}

} // namespace tavik
