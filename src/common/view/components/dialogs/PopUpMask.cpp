/*
 * Ties a mask's visibility to a pop-up's closed signal and hands committed data on to the opener's
 * handler.
 */
#include "common/view/components/dialogs/PopUpMask.h"

#include "common/view/builders/ImageFactory.h"
#include "common/view/builders/Metric.h"

namespace tavik {

PopUpMask::PopUpMask(const char* picture)
    : Picture(ImageFactory::getImageClass(picture), applicationAreaWithBands()) {
    hide();
}

void PopUpMask::open(PopUp& popUp, std::function<void(int)> onCommit) {
    const auto onClosed = [this, onCommit = std::move(onCommit)](bool commit, int data) {
        hide();
        if (commit && onCommit)
            onCommit(data);
    };
    // Single shot, so that opening the same pop-up again does not run this handler a second time.
    connect(&popUp, &PopUp::closed, this, onClosed, Qt::SingleShotConnection);
    lastOpened = &popUp;
    show();
    popUp.open();
}

void PopUpMask::closePopUp() {
    // The QPointer reads null once the pop-up has been destroyed.
    if (lastOpened)
        lastOpened->close();
}

} // namespace tavik
