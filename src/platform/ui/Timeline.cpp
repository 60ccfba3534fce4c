/*
 * Plays a list of tweens on one QAbstractAnimation clock. Tweens are added first and play() starts
 * them; the base then asks duration() when to stop and calls updateCurrentTime() as time passes. A
 * count shared by all timelines follows their changes of state and answers isAnyPlaying().
 */
#include "platform/ui/Timeline.h"

#include <algorithm>
#include <cmath>

namespace tavik {

Timeline::Timeline(Element& owner, qreal timeScale, qreal delay)
    : QAbstractAnimation(&owner), timeScale(timeScale), delay(delay) {}

// The base's destructor stops a timeline without telling updateState.
Timeline::~Timeline() {
    if (state() == Running)
        --playing;
}

Timeline& Timeline::create(Element& owner, qreal timeScale, qreal delay) {
    return *new Timeline(owner, timeScale, delay);
}

Timeline& Timeline::fromTo(Element& target, Property property, qreal start, qreal end, Timing timing) {
    tweens.push_back({&target, property, start, end, timing});
    return *this;
}

Timeline& Timeline::from(Element& target, Property property, qreal start, Timing timing) {
    // The end is read before the start is set; the other way round, both would be the start value.
    fromTo(target, property, start, property.get(target), timing);
    property.set(target, start);
    return *this;
}

Timeline& Timeline::to(Element& target, Property property, qreal end, Timing timing) {
    tweens.push_back({&target, property, std::nullopt, end, timing});
    return *this;
}

void Timeline::play(std::function<void()> onComplete) {
    // Connected before start(), since a timeline of zero length finishes within it.
    if (onComplete)
        connect(this, &QAbstractAnimation::finished, this, std::move(onComplete));
    start(DeleteWhenStopped);
}

int Timeline::duration() const {
    qreal end = 0;
    for (const Tween& tween : tweens)
        end = std::max(end, tween.timing.at + tween.timing.seconds);
    return realMilliseconds(end);
}

// Only written time is scaled: at a scale of 2 with a delay of 0.5, written second 1 falls at 1000
// ms.
int Timeline::realMilliseconds(qreal writtenSeconds) const {
    return qRound(1000 * (delay + writtenSeconds / timeScale));
}

void Timeline::updateState(State newState, State oldState) {
    playing += int{newState == Running} - int{oldState == Running};
}

void Timeline::updateCurrentTime(int milliseconds) {
    for (Tween& tween : tweens) {
        const int begin = realMilliseconds(tween.timing.at);
        const int end = realMilliseconds(tween.timing.at + tween.timing.seconds);
        if (tween.isOver || !tween.target || milliseconds < begin)
            continue;
        Element& target = *tween.target;
        if (!tween.start)
            tween.start = tween.property.get(target);
        tween.isOver = milliseconds >= end;
        // A tween of zero length is over as soon as it begins, so the division never meets an end
        // equal to begin.
        const qreal progress = tween.isOver
                                   ? 1
                                   : QEasingCurve(tween.timing.ease)
                                         .valueForProgress(qreal(milliseconds - begin) / (end - begin));
        tween.property.set(target, std::lerp(*tween.start, tween.end, progress));
    }
}

} // namespace tavik
