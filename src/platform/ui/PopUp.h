#pragma once

#include "platform/ui/Element.h"

#include <QPointer>

namespace tavik {

class Timeline;

/// A modal box: while it is the topmost open one, nothing else takes input. The stage makes it, and it
/// is dismissed when it closes. For its first moment it takes no tap either, so that a hurried tap meant
/// for what lay there before does not dismiss it unseen; keys reach it at once.
class PopUp : public Element {
    Q_OBJECT

public:
    static constexpr int NO_DATA = -1;
    static constexpr qreal FIRST_MOMENT_SECONDS = 0.33;

    explicit PopUp(const QRectF& geometry);

    void open();
    /// Does nothing unless the pop-up is open, so only the first close counts.
    void close(bool commit = false, int data = NO_DATA);
    bool isOpen() const { return isVisible(); }
    /// Open, and past its first moment.
    bool takesTaps() const;

    /// Keeps the pop-up for further openings for as long as the owner lives.
    void keepFor(const QObject& owner);

    /// True when the key is used up and should go no further.
    virtual bool handleKey(int /*key*/) { return false; }

signals:
    void closed(bool commit, int data);

private:
    QPointer<Timeline> firstMoment;
    bool isKept = false;
};

} // namespace tavik
