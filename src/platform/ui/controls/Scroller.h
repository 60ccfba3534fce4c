#pragma once

#include "platform/ui/Element.h"

#include <QScroller>

namespace tavik {

/// A window on content that may be taller than it. The tap recogniser feeds it drags.
class Scroller : public Element {
    Q_OBJECT

public:
    explicit Scroller(const QRectF& geometry);

    /// The scroller that would move the element, if there is one.
    static Scroller* around(Element* element);

    /// Holds what is scrolled. The lowest of its elements decides how far.
    Element& content() const { return canvas; }

    qreal scrollPosition() const { return -canvas.y(); }
    qreal maxScrollPosition() const;
    /// Stops at both ends.
    void scrollTo(qreal position);

    void setScrollingOn(bool on);
    /// Extra room under the lowest element.
    void setPaddingBottom(qreal padding) { paddingBottom = padding; }

    void handleDrag(QScroller::Input input, QPointF stagePoint, qint64 milliseconds);
    bool isDragged() const;
    bool isGliding() const;
    void stop();

protected:
    bool event(QEvent* event) override;

private:
    Element& canvas = add<Element>("content");
    QScroller& kinetics;
    bool scrollingOn = true;
    qreal paddingBottom = 0;
};

} // namespace tavik
