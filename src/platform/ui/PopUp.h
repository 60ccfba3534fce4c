#pragma once

#include "platform/ui/Element.h"

namespace tavik {

/// A modal box: while it is the topmost open one, nothing else takes input. The stage makes it, and it
/// is dismissed when it closes.
class PopUp : public Element {
    Q_OBJECT

public:
    static constexpr int NO_DATA = -1;

    explicit PopUp(const QRectF& geometry);

    void open();
    /// Does nothing unless the pop-up is open, so only the first close counts.
    void close(bool commit = false, int data = NO_DATA);
    bool isOpen() const { return isVisible(); }

    /// Keeps the pop-up for further openings for as long as the owner lives.
    void keepFor(const QObject& owner);

    /// True when the key is used up and should go no further.
    virtual bool handleKey(int /*key*/) { return false; }

signals:
    void closed(bool commit, int data);

private:
    bool isKept = false;
};

} // namespace tavik
