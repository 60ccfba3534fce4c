/*
 * Opens the gameplay pop-ups and turns a choice in one into a signal for the screen. The boxes
 * that help with the level share hintBoxMask, and the enlarged picture has focussedImageMask to
 * itself. The level-up notice goes through neither mask, which is why closeAll() does not reach
 * it.
 */
#include "common/view/components/gameplay/GameplayPopUps.h"

#include "common/utilities/StringLocaliserUtility.h"
#include "common/view/builders/ImageFactory.h"
#include "common/view/components/dialogs/FocussedImage.h"
#include "common/view/components/dialogs/FullScreenDialogBox.h"
#include "common/view/components/dialogs/HintsFinishedDialogBox.h"
#include "common/view/components/dialogs/SentenceClueBox.h"
#include "common/view/components/dialogs/SocialHelpDialogBox.h"
#include "platform/ui/Stage.h"

namespace tavik {

// This box is made by the caller, while the other pop-ups are created here. The mask's callback
// passes on the confirmed kind unchanged.
void GameplayPopUps::displayHintBox(HintDialogBox& box) {
    hintBoxMask.open(box, [this](int kind) { emit hintConfirmed(kind); });
}

void GameplayPopUps::displayIAPBox() {
    // The number the callback receives is dropped, because the request for free hints carries no
    // kind.
    hintBoxMask.open(createPopUp<HintsFinishedDialogBox>(), [this](int) { emit freeHintsRequested(); });
}

void GameplayPopUps::displaySocialHelpBox() {
    hintBoxMask.open(createPopUp<SocialHelpDialogBox>(),
                     [this](int service) { emit socialServiceChosen(service); });
}

void GameplayPopUps::displaySentenceClueBox(const QString& text, qreal answerTop) {
    auto& note = createPopUp<SentenceClueBox>(text);
    note.keepAbove(answerTop);
    // No callback is given, so closing the note reports nothing to the screen.
    hintBoxMask.open(note);
}

void GameplayPopUps::displayFocussedImage(const QString& pictureKey) {
    focussedImageMask.open(createPopUp<FocussedImage>(pictureKey));
}

void GameplayPopUps::showLevelUp(const LevelUnlockVO& unlock) {
    auto& notice = createPopUp<FullScreenDialogBox>();
    notice.setTitleText(localised("levelup.title"));
    notice.setSummaryText(localised("levelup.summary", unlock.unlockedPack));
    notice.setDescriptionText(localised("levelup.description", unlock.rewardHints));
    notice.setButtonLabel(localised("levelup.continue"));
    notice.setSprInfoClass(ImageFactory::getImageClass("SPR_LEVELUP_ICON"));
    notice.open();
}

void GameplayPopUps::closeAll() {
    hintBoxMask.closePopUp();
    focussedImageMask.closePopUp();
}

} // namespace tavik
