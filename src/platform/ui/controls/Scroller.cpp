/*
 * Slides a canvas behind a clipping window, with QScroller working out the motion. Drags go in
 * through handleDrag; QScroller answers with a ScrollPrepare event, which asks for the range and
 * the present position, and then with Scroll events, which move the canvas through scrollTo. The
 * position is kept nowhere but in the canvas's y, as its negative.
 */
#include "platform/ui/controls/Scroller.h"

#include <QScrollEvent>
#include <QScrollerProperties>

#include <algorithm>
#include <cmath>

namespace tavik {

Scroller::Scroller(const QRectF& geometry) : Element(geometry), kinetics(*QScroller::scroller(this)) {
    // Content outside the window is neither drawn nor reached by the pointer.
    setFlag(ItemClipsChildrenToShape);
    setTakesInput(true);
    // The canvas keeps this size however tall its content is; the range comes from its elements
    // instead.
    canvas.setSize(geometry.size());

    QScrollerProperties properties;
    properties.setScrollMetric(QScrollerProperties::DragStartDistance, 0); // The recogniser has its own.
    properties.setScrollMetric(QScrollerProperties::DecelerationFactor, 0.2);
    properties.setScrollMetric(QScrollerProperties::MinimumVelocity, 0.02);
    const auto never = QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff);
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, never);
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, never);
    kinetics.setScrollerProperties(properties);
}

Scroller* Scroller::around(Element* element) {
    // The search begins with the element itself and passes over scrollers that are switched off,
    // so that one further out can be found.
    for (QGraphicsObject* item = element; item; item = item->parentObject()) {
        if (auto* scroller = qobject_cast<Scroller*>(item); scroller && scroller->scrollingOn)
            return scroller;
    }
    return nullptr;
}

qreal Scroller::maxScrollPosition() const {
    // Starting from the window's height keeps the result at 0 or more, which the clamp in scrollTo
    // needs. A window 300 high whose lowest element ends at 450, with a padding of 20, gives 170.
    qreal bottom = height();
    for (const Element* element : canvas.elements())
        bottom = std::max(bottom, element->geometry().bottom() + paddingBottom);
    return bottom - height();
}

void Scroller::scrollTo(qreal position) {
    // Whole steps keep the pixel-aligned parts of a row from jittering against each other.
    canvas.setY(-std::round(std::clamp(position, 0.0, maxScrollPosition())));
}

void Scroller::setScrollingOn(bool on) {
    scrollingOn = on;
    // Switched off, it takes no input and around skips it, but scrollTo still moves it.
    setTakesInput(on);
}

void Scroller::handleDrag(QScroller::Input input, QPointF stagePoint, qint64 milliseconds) {
    // The sideways part is dropped, so a slanted drag moves the content by its vertical share.
    kinetics.handleInput(input, {0, stagePoint.y()}, milliseconds);
}

bool Scroller::isDragged() const {
    // A finger that is down counts before it has moved.
    return kinetics.state() == QScroller::Pressed || kinetics.state() == QScroller::Dragging;
}

bool Scroller::isGliding() const {
    return kinetics.state() == QScroller::Scrolling;
}

void Scroller::stop() {
    kinetics.stop();
}

bool Scroller::event(QEvent* event) {
    if (event->type() == QEvent::ScrollPrepare) {
        auto* prepare = static_cast<QScrollPrepareEvent*>(event);
        prepare->setViewportSize(size());
        prepare->setContentPosRange({0, 0, 0, maxScrollPosition()});
        prepare->setContentPos({0, scrollPosition()});
        // QScroller starts no scrolling unless this event is accepted.
        prepare->accept();
        return true;
    }
    if (event->type() == QEvent::Scroll) {
        // The canvas takes the position rounded to whole units, while QScroller goes on from its
        // own unrounded one.
        scrollTo(static_cast<QScrollEvent*>(event)->contentPos().y());
        return true;
    }
    return Element::event(event);
}

} // namespace tavik
