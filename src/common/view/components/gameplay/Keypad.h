#pragma once

#include "platform/ui/controls/Group.h"

namespace tavik {

/// The pool's letter tiles. A used tile is hidden and keeps its place.
class Keypad : public Group {
    Q_OBJECT

public:
    Keypad();

    /// A solved level has no keypad.
    void initializeKeypad(const QString& options, bool isCompleted);
    void updateKeypad(int slot, QChar letter);

signals:
    void tileTapped(int slot);
};

} // namespace tavik
