/*
 * Fills a dialog box with two texts and a row of two buttons, laid out by a row of its own instead
 * of the shared confirmation row.
 */
#include "common/view/components/dialogs/HintsFinishedDialogBox.h"

#include "common/utilities/StringLocaliserUtility.h"

namespace tavik {

HintsFinishedDialogBox::HintsFinishedDialogBox() : DialogBox(HintsFinishedDialogBoxSkin) {
    constexpr Metric MARGIN = ofWidth(0.12);
    // The cell takes its height from the OK button's skin, so a change to that skin also changes
    // the row.
    const ButtonRow row{
        .x = ofWidth(0.1175, 0.119),
        .y = ofWidth(0.74),
        .paddingLeft = ofWidth(0.01675, 0.0143),
        .paddingTop = ofWidth(0.018125, 0.0182),
        .gap = ofWidth(0.003125, 0.0039),
        .cell = QSizeF(ofWidth(0.372), IAPHintOkButtonSkin.height),
    };
    addText("CostTextArea", DialogMessageStyle, localised("gameplayScreen.notEnoughHints"), ofWidth(0.46),
            ofWidth(0.1), MARGIN);
    addText("MessageTextArea", DialogDetailStyle, localised("gameplayScreen.visitOurStore"), ofWidth(0.56),
            ofWidth(0.16), MARGIN);
    // OK is the committing choice; the dialog itself opens no store, which is left to whoever
    // handles the commit.
    const Choice ok{"hintFinishedBoxOKButton", IAPHintOkButtonSkin, localised("dialog.ok"), true};
    const Choice cancel{"hintFinishedBoxCancelButton", IAPHintCancelButtonSkin, localised("dialog.cancel")};
    addButtons(row, {ok, cancel});
}

} // namespace tavik
