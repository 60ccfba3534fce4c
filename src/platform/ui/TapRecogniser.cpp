/*
 * Keeps one gesture per pointer in a map, from press to release or abandonment; moves and releases
 * of a pointer without an entry do nothing. A gesture begins as a possible tap on its target. Once
 * it travels far enough within a scroller it becomes a drag, loses the target and feeds the
 * scroller instead. Lifts that end no drag are remembered, so that a scene change can mark them
 * and later presses can be checked against the marks.
 */
#include "platform/ui/TapRecogniser.h"

#include <QGuiApplication>
#include <QLineF>
#include <QStyleHints>

#include <algorithm>

namespace tavik {

namespace {

using enum Element::PointerState;

void show(Element* element, Element::PointerState state) {
    if (element)
        element->setPointerState(state);
}

} // namespace

void TapRecogniser::press(int pointer, const Point& point) {
    abandon(pointer);
    // Comes before the target shows Down, since the hovered element, which may be the same one, is
    // set to Away here.
    endHover();
    if (isSecondPressAfterChange(pointer, point))
        return; // Its gesture has ended, and it goes nowhere until it lifts.
    Element* target = inputTargetAt(point.onStage);
    Scroller* scroller = Scroller::around(target);
    if (scroller && scroller->isDragged())
        return;
    if (scroller && scroller->isGliding()) { // This press only catches the list.
        scroller->stop();
        target = nullptr;
    }
    // Entered before pressed() goes out, so that a slot that changes the scene finds the gesture
    // and ends it. A caught list leaves no target but keeps the scroller, so the finger can still
    // drag it.
    gestures[pointer] = {point, target, scroller};
    show(target, Down);
    if (target)
        emit target->pressed();
}

void TapRecogniser::move(int pointer, const Point& point) {
    const auto found = gestures.find(pointer);
    if (found == gestures.end())
        return;
    Gesture& gesture = found->second;
    // Measured on the screen, so the stage's scale does not matter. With a start distance of 10, a
    // move of 6 across and 8 down is exactly 10 and not yet a drag.
    const qreal travel = QLineF(gesture.origin.onScreen, point.onScreen).length();
    if (gesture.scroller && !gesture.isDrag && travel > QGuiApplication::styleHints()->startDragDistance())
        beginDrag(gesture);

    if (gesture.scroller && gesture.isDrag)
        gesture.scroller->handleDrag(QScroller::InputMove, point.onStage, point.milliseconds);
    else
        show(gesture.target, inputTargetAt(point.onStage) == gesture.target ? Down : Away);
}

void TapRecogniser::beginDrag(Gesture& gesture) {
    for (auto& [pointer, onSameList] : gestures) {
        if (onSameList.scroller == gesture.scroller)
            show(std::exchange(onSameList.target, nullptr), Away);
    }
    if (gesture.scroller->isDragged()) { // Another finger has the list.
        gesture.scroller = nullptr;
        return;
    }
    gesture.isDrag = true;
    // Starts where and when the finger went down, so that the travel so far counts.
    gesture.scroller->handleDrag(QScroller::InputPress, gesture.origin.onStage, gesture.origin.milliseconds);
}

void TapRecogniser::release(int pointer, const Point& point) {
    const auto found = gestures.find(pointer);
    if (found == gestures.end())
        return;
    if (!found->second.isDrag) // A quick flick can end before its first move is reported.
        move(pointer, point);
    // Out of the map before tapped() goes out, so that a scene change in its slot no longer meets
    // this gesture.
    const Gesture gesture = gestures.extract(found).mapped();

    if (gesture.scroller && gesture.isDrag)
        gesture.scroller->handleDrag(QScroller::InputRelease, point.onStage, point.milliseconds);
    else // Before the tap, which may change the scene.
        recentTaps.push_back({point, pointer == MOUSE});
    show(gesture.target, Away);
    if (gesture.target && inputTargetAt(point.onStage) == gesture.target)
        emit gesture.target->tapped();
}

void TapRecogniser::cancel() {
    while (!gestures.empty())
        abandon(gestures.begin()->first);
    endHover();
}

void TapRecogniser::sceneChanged() {
    for (RecentTap& tap : recentTaps)
        tap.isFollowedByChange = true;
    cancel();
}

/// A press counts as the second of a double tap within the platform's double-click time and distance,
/// each kind of pointer by its own, counted from where and when the tap that changed the scene lifted.
bool TapRecogniser::isSecondPressAfterChange(int pointer, const Point& point) {
    const QStyleHints& hints = *QGuiApplication::styleHints();
    const bool isMouse = pointer == MOUSE;
    const qreal reach = isMouse ? hints.mouseDoubleClickDistance() : hints.touchDoubleTapDistance();
    // With an interval of 400 ms, a tap 399 ms old stays and one 400 ms old goes. A matching tap
    // is not used up, so a third press in time is refused too.
    std::erase_if(recentTaps, [&](const RecentTap& tap) {
        const qint64 elapsed = point.milliseconds - tap.end.milliseconds;
        return tap.isMouse == isMouse && (elapsed < 0 || elapsed >= hints.mouseDoubleClickInterval());
    });
    return std::ranges::any_of(recentTaps, [&](const RecentTap& tap) {
        const QPointF offset = point.onScreen - tap.end.onScreen;
        return tap.isMouse == isMouse && tap.isFollowedByChange && qAbs(offset.x()) <= reach &&
               qAbs(offset.y()) <= reach;
    });
}

void TapRecogniser::abandon(int pointer) {
    if (const auto node = gestures.extract(pointer)) {
        const Gesture& gesture = node.mapped();
        show(gesture.target, Away);
        // Only the gesture that drags stops the list, as another finger's gesture can share the
        // scroller.
        if (gesture.scroller && gesture.isDrag)
            gesture.scroller->stop();
    }
}

void TapRecogniser::hover(QPointF stagePoint) {
    Element* target = inputTargetAt(stagePoint);
    if (target == hovered)
        return;
    endHover();
    hovered = target;
    show(target, Over);
}

void TapRecogniser::endHover() {
    show(std::exchange(hovered, nullptr), Away);
}

void TapRecogniser::scroll(QPointF stagePoint, qreal distance) {
    Scroller* scroller = Scroller::around(inputTargetAt(stagePoint));
    if (!scroller || scroller->isDragged())
        return;
    endHover();
    scroller->stop();
    scroller->scrollTo(scroller->scrollPosition() + distance);
}

} // namespace tavik
