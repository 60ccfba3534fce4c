/*
 * Builds one named timeline of five steps that swings the element right, left, left, right and
 * back to its laid-out x. The name "shake" is how a later call finds the timeline and stops it.
 */
#include "common/view/builders/Shake.h"

#include "common/view/builders/Metric.h"
#include "platform/ui/Timeline.h"

namespace tavik {

namespace {

constexpr Metric REACH = ofWidth(0.0125);
// The five steps of 0.5 s add up to 2.5 s, which this speed plays in half a second.
constexpr qreal TIME_SCALE = 5;

Timing step(int number, QEasingCurve::Type ease) {
    constexpr qreal SECONDS = 0.5;
    return {number * SECONDS, SECONDS, ease};
}

} // namespace

void shake(Element& element, qreal laidOutX) {
    // An earlier shake left running would go on writing the same x as the new one.
    for (Timeline* earlier : element.findChildren<Timeline*>("shake"))
        earlier->stop();

    const qreal right = laidOutX + REACH;
    const qreal left = laidOutX - REACH;
    Timeline& timeline = Timeline::create(element, TIME_SCALE);
    timeline.setObjectName("shake");
    timeline.fromTo(element, Properties::X, laidOutX, right, step(0, QEasingCurve::OutQuad))
        .fromTo(element, Properties::X, laidOutX, left, step(1, QEasingCurve::OutQuad))
        .fromTo(element, Properties::X, laidOutX, left, step(2, QEasingCurve::OutBounce))
        .fromTo(element, Properties::X, laidOutX, right, step(3, QEasingCurve::OutBounce))
        .to(element, Properties::X, laidOutX, step(4, QEasingCurve::OutBounce))
        .play();
}

} // namespace tavik
