#pragma once

#include "platform/ui/Element.h"

#include <QAbstractAnimation>
#include <QEasingCurve>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

namespace tavik {

/// A number of an element that can be tweened.
struct Property {
    qreal (*get)(const Element&);
    void (*set)(Element&, qreal);
};

template <auto getter, auto setter>
inline constexpr Property propertyOf{
    [](const Element& element) { return (element.*getter)(); },
    [](Element& element, qreal value) { (element.*setter)(value); },
};

namespace Properties {
inline constexpr Property ALPHA = propertyOf<&Element::opacity, &Element::setOpacity>;
inline constexpr Property X = propertyOf<&Element::x, &Element::setX>;
inline constexpr Property SCALE_X = propertyOf<&Element::scaleX, &Element::setScaleX>;
inline constexpr Property SCALE_Y = propertyOf<&Element::scaleY, &Element::setScaleY>;
inline constexpr Property Z = propertyOf<&Element::depth, &Element::setDepth>;
} // namespace Properties

/// When a tween runs, in the written seconds of its timeline.
struct Timing {
    qreal at = 0;
    qreal seconds = 0;
    QEasingCurve::Type ease = QEasingCurve::OutQuad;
};

/// A set of tweens on one clock. It deletes itself when it stops, and ends with its owner at the latest.
class Timeline : public QAbstractAnimation {
    Q_OBJECT

public:
    /// A time scale of 3 plays three times faster than written. The delay is in real seconds.
    static Timeline& create(Element& owner, qreal timeScale = 1, qreal delay = 0);
    /// Whether a timeline plays somewhere, or waits out its delay.
    static bool isAnyPlaying() { return playing > 0; }

    ~Timeline() override;

    /// Leaves the property alone until the tween's time has come.
    Timeline& fromTo(Element& target, Property property, qreal start, qreal end, Timing timing);
    /// Sets the start value at once, and eases back to the value that the property has now.
    Timeline& from(Element& target, Property property, qreal start, Timing timing);
    /// Starts from whatever value the property has by then.
    Timeline& to(Element& target, Property property, qreal end, Timing timing);

    void play(std::function<void()> onComplete = {});

    int duration() const override;

protected:
    void updateCurrentTime(int milliseconds) override;
    void updateState(State newState, State oldState) override;

private:
    struct Tween {
        QPointer<Element> target;
        Property property;
        std::optional<qreal> start;
        qreal end;
        Timing timing;
        bool isOver = false;
    };

    static inline int playing = 0;

    Timeline(Element& owner, qreal timeScale, qreal delay);
    int realMilliseconds(qreal writtenSeconds) const;

    qreal timeScale;
    qreal delay;
    std::vector<Tween> tweens;
};

} // namespace tavik
