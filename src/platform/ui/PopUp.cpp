#include "platform/ui/PopUp.h"

#include "platform/ui/Stage.h"

namespace tavik {

PopUp::PopUp(const QRectF& geometry) : Element(geometry) {
    hide();
}

void PopUp::open() {
    setZValue(parentItem()->childItems().constLast()->zValue() + 1);
    show();
    Stage::getInstance().noteSceneChange();
}

void PopUp::close(bool commit, int data) {
    if (!isOpen())
        return;
    if (isKept)
        hide();
    else
        dismiss();
    Stage::getInstance().noteSceneChange();
    emit closed(commit, data);
}

void PopUp::keepFor(const QObject& owner) {
    isKept = true;
    connect(&owner, &QObject::destroyed, this, &Element::dismiss);
}

} // namespace tavik
