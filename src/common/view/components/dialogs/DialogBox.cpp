/*
 * Supplies the parts from which the concrete dialogs are built: a centred card with its
 * background, texts set in by a margin, and a row of buttons. The background is added first, in
 * the constructor. Each button closes the dialog with the commit flag and data of its choice.
 */
#include "common/view/components/dialogs/DialogBox.h"

#include "common/view/constants/Sounds.h"
#include "platform/ui/controls/Group.h"

namespace tavik {

DialogBox::DialogBox(const BackgroundSkin& skinClass) : PopUp(centredInApplication(skinClass.popUpSize())) {
    add<Picture>("background", skinClass.drawing(), skinClass.bounds());
}

void DialogBox::addText(const char* name, const LabelStyle& style, const QString& text, qreal y, qreal height,
                        qreal margin) {
    add<Label>(name, style, QRectF(margin, y, width() - 2 * margin, height), text);
}

void DialogBox::addButtons(const ButtonRow& row, std::initializer_list<Choice> choices) {
    auto& group = add<Group>("layoutHGroup", Layout{.horizontalGap = row.gap,
                                                    .padding = {row.paddingLeft, row.paddingTop, 0, 0},
                                                    .cell = row.cell});
    for (const Choice& choice : choices) {
        auto& button =
            group.add<Button>(choice.name, choice.skinClass, Sounds::buttonClickSound, choice.label);
        // Both values are copied into the handler, because the choices may be gone by the time of
        // a tap.
        button.onTap([this, commit = choice.commit, data = choice.data] { close(commit, data); });
    }
    group.setPos(row.x, row.y);
    group.arrange();
}

} // namespace tavik
