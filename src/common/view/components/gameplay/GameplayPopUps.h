#pragma once

#include "common/view/components/dialogs/HintDialogBox.h"
#include "common/view/components/dialogs/PopUpMask.h"
#include "common/vos/LevelUnlockVO.h"

namespace tavik {

/// Opens the gameplay screen's pop-ups over its two masks, and reports what the player chose in them.
class GameplayPopUps : public Element {
    Q_OBJECT

public:
    void displayHintBox(HintDialogBox& box);
    void displayIAPBox();
    void displaySocialHelpBox();
    /// The note ends above the answer, whose top lies at that y of the stage.
    void displaySentenceClueBox(const QString& text, qreal answerTop);
    void displayFocussedImage(const QString& pictureKey);
    void showLevelUp(const LevelUnlockVO& unlock);

    /// As if cancelled. The level-up notice stays, and outlives the screen.
    void closeAll();

signals:
    void hintConfirmed(int kind);
    void freeHintsRequested();
    void socialServiceChosen(int service);

private:
    PopUpMask& hintBoxMask = add<PopUpMask>("hintBoxMask");
    PopUpMask& focussedImageMask = add<PopUpMask>("focussedImageMask", "IMG_BKG_POPUP_DARK_MASK");
};

} // namespace tavik
