#pragma once

#include "common/view/components/dialogs/DialogBox.h"

namespace tavik {

/// Asks where to share the flag. A choice closes it with commit and the service's number as data.
class SocialHelpDialogBox : public DialogBox {
    Q_OBJECT

public:
    SocialHelpDialogBox();
};

} // namespace tavik
