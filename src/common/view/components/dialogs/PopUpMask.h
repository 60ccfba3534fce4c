#pragma once

#include "platform/ui/PopUp.h"
#include "platform/ui/controls/Picture.h"

#include <QPointer>

#include <functional>

namespace tavik {

/// Dims a screen for as long as a pop-up of that screen is open.
class PopUpMask : public Picture {
    Q_OBJECT

public:
    explicit PopUpMask(const char* picture = "IMG_BKG_POPUP_MASK");

    /// Opens the pop-up. If it closes with commit, the handler gets its data once the mask is hidden.
    void open(PopUp& popUp, std::function<void(int data)> onCommit = {});
    /// Closes the pop-up, if one is open, without commit.
    void closePopUp();

private:
    QPointer<PopUp> lastOpened;
};

} // namespace tavik
