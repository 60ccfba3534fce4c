#pragma once

#include "common/view/components/dialogs/DialogBox.h"

namespace tavik {

/// Asks before a hint is paid for. OK closes it with the kind of hint as data.
class HintDialogBox : public DialogBox {
    Q_OBJECT

public:
    explicit HintDialogBox(int hintIndex);
};

} // namespace tavik
