/*
 * Opens a pop-up above its siblings, ignores taps for a first moment, and reports how it closed. A
 * closed one is dismissed unless keepFor has made it reusable.
 */
#include "platform/ui/PopUp.h"

#include "platform/ui/Stage.h"
#include "platform/ui/Timeline.h"

namespace tavik {

PopUp::PopUp(const QRectF& geometry) : Element(geometry) {
    hide();
}

void PopUp::open() {
    setZValue(parentItem()->childItems().constLast()->zValue() + 1);
    show();
    if (firstMoment)
        firstMoment->stop();
    // The stage's clock, so that the moment passes with the animations and not with the wall.
    firstMoment = &Timeline::create(*this, 1, FIRST_MOMENT_SECONDS);
    firstMoment->play();
    Stage::getInstance().noteSceneChange();
}

bool PopUp::takesTaps() const {
    return isOpen() && !(firstMoment && firstMoment->state() == QAbstractAnimation::Running);
}

void PopUp::close(bool commit, int data) {
    if (!isOpen())
        return;
    if (isKept)
        hide();
    else
        dismiss();
    Stage::getInstance().noteSceneChange();
    // Comes last, so handlers find the pop-up already closed; a dismissed one still exists, as its
    // deletion waits for the event loop.
    emit closed(commit, data);
}

void PopUp::keepFor(const QObject& owner) {
    isKept = true;
    connect(&owner, &QObject::destroyed, this, &Element::dismiss);
}

} // namespace tavik
