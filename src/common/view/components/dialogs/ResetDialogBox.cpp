/*
 * Puts one question and two buttons into a dialog box. Reset is the choice that commits, and the
 * erasing itself is left to whoever handles that commit.
 */
#include "common/view/components/dialogs/ResetDialogBox.h"

#include "common/utilities/StringLocaliserUtility.h"

namespace tavik {

ResetDialogBox::ResetDialogBox() : DialogBox(ResetDialogBoxSkin) {
    addText("MessageTextArea", DialogMessageStyle, localised("settingsScreen.resetQuestion"), ofWidth(0.05),
            ofWidth(0.26));
    const Choice reset{"hintBoxResetButton", ConfirmResetButtonSkin, localised("settingsScreen.reset"), true};
    const Choice cancel{"hintBoxCancelButton", CancelResetButtonSkin, localised("dialog.cancel")};
    addButtons(CONFIRMATION_ROW, {reset, cancel});
}

} // namespace tavik
