#pragma once

#include "common/view/components/dialogs/DialogBox.h"

namespace tavik {

/// Says that the hints do not suffice, and offers the way to more.
class HintsFinishedDialogBox : public DialogBox {
    Q_OBJECT

public:
    HintsFinishedDialogBox();
};

} // namespace tavik
