#pragma once

#include "common/view/components/dialogs/DialogBox.h"

namespace tavik {

/// Asks before the application ends. It brings its own mask, which dims whatever lies beneath it.
class ExitConfirmDialogBox : public DialogBox {
    Q_OBJECT

public:
    ExitConfirmDialogBox();
};

} // namespace tavik
