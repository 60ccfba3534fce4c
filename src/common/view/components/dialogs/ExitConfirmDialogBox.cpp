/*
 * Fills the dialog with the exit question, an OK button that closes it with commit set, and a
 * cancel button that leaves commit false. A mask over the application and its bands goes in last.
 */
#include "common/view/components/dialogs/ExitConfirmDialogBox.h"

#include "common/utilities/StringLocaliserUtility.h"
#include "common/view/builders/ImageFactory.h"

namespace tavik {

ExitConfirmDialogBox::ExitConfirmDialogBox() : DialogBox(ExitConfirmDialogBoxSkin) {
    constexpr ButtonRow ROW{
        .paddingLeft = ofWidth(0.0682, 0.065),
        .paddingTop = ofWidth(0.3413, 0.3401),
        .gap = ofWidth(0.01692, 0.0175),
    };
    addText("MessageTextArea", DialogMessageStyle, localised("homeScreen.exitQuestion"), ofWidth(0.05),
            ofWidth(0.26));
    const Choice ok{"exitConfirmationOkButton", ExitOkButtonSkin, localised("homeScreen.exit"), true};
    const Choice cancel{"exitConfirmationCancelButton", ExitCancelButtonSkin, localised("dialog.cancel")};
    addButtons(ROW, {ok, cancel});
    // The mask is placed in the dialog's coordinates, so for a dialog at (100, 200) it moves by
    // (-100, -200). Stacking it before the first element puts it beneath the card.
    add<Picture>("exitConfirmMask", ImageFactory::getImageClass("IMG_BKG_POPUP_MASK"),
                 applicationAreaWithBands().translated(-pos()))
        .stackBefore(elements().front());
}

} // namespace tavik
