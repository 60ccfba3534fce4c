#pragma once

#include "common/view/components/dialogs/DialogBox.h"

namespace tavik {

/// Asks before all progress is erased.
class ResetDialogBox : public DialogBox {
    Q_OBJECT

public:
    ResetDialogBox();
};

} // namespace tavik
