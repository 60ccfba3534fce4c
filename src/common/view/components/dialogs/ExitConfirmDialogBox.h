#pragma once

#include "common/view/components/dialogs/DialogBox.h"

namespace tavik {

/// Asks before the application ends.
class ExitConfirmDialogBox : public DialogBox {
    Q_OBJECT

public:
    ExitConfirmDialogBox();
};

} // namespace tavik
