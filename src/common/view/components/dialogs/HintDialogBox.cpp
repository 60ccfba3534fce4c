/*
 * Builds the question asked before a hint is used: its text, a line with its cost, and an OK and a
 * cancel button. The hint index picks both question and cost and goes along as OK's data, so the
 * three must agree on one numbering.
 */
#include "common/view/components/dialogs/HintDialogBox.h"

#include "common/utilities/StringLocaliserUtility.h"
#include "vos/ConfigVO.h"

namespace tavik {

namespace {

// Ordered by hint index. Fewer entries than TOTAL_HINTS would leave null pointers at the end.
constexpr std::array<const char*, ConfigVO::TOTAL_HINTS> QUESTIONS{
    "gameplayScreen.showFullAnswer", "gameplayScreen.showACorrectAnswer", "gameplayScreen.removeLetters",
    "gameplayScreen.showFirstClue",  "gameplayScreen.showSecondClue",
};

constexpr LabelStyle COST{StyleValues::HELVETICA_FONT, ofWidth(0.05), art::PLUM};

} // namespace

HintDialogBox::HintDialogBox(int hintIndex) : DialogBox(HintDialogBoxSkin) {
    const QString cost =
        QString("%1 : %2 %3")
            .arg(localised("gameplayScreen.cost"), QString::number(ConfigVO::HINTS_REQUIRED.at(hintIndex)),
                 localised("gameplayScreen.hints"));
    // The array's at() throws for an index outside the table.
    addText("MessageTextArea", DialogMessageStyle, localised(QUESTIONS.at(hintIndex)), ofWidth(0.045),
            ofWidth(0.185));
    addText("CostTextArea", COST, cost, ofWidth(0.24), ofWidth(0.07));
    const Choice ok{"hintBoxOKButton", HintOkButtonSkin, localised("dialog.ok"), true, hintIndex};
    const Choice cancel{"hintBoxCancelButton", HintCancelButtonSkin, localised("dialog.cancel")};
    addButtons(CONFIRMATION_ROW, {ok, cancel});
}

} // namespace tavik
