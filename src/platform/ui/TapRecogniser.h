#pragma once

#include "platform/ui/Element.h"
#include "platform/ui/controls/Scroller.h"

#include <QPointer>

#include <functional>
#include <map>

namespace tavik {

/// Turns the mouse and each finger into presses, taps and drags. A press shows at once, every release
/// over the pressed element is a tap, and a drag in a scroller takes the tap away.
class TapRecogniser {
public:
    struct Point {
        QPointF onStage;
        QPointF onScreen;
        qint64 milliseconds = 0;
    };

    explicit TapRecogniser(std::function<Element*(QPointF)> inputTargetAt)
        : inputTargetAt(std::move(inputTargetAt)) {}

    void press(int pointer, const Point& point);
    void move(int pointer, const Point& point);
    void release(int pointer, const Point& point);
    /// Ends every gesture without a tap.
    void cancel();

    void hover(QPointF stagePoint);
    void endHover();
    void scroll(QPointF stagePoint, qreal distance);

private:
    struct Gesture {
        Point origin;
        QPointer<Element> target;
        QPointer<Scroller> scroller;
        bool isDrag = false;
    };

    void beginDrag(Gesture& gesture);
    void abandon(int pointer);

    std::function<Element*(QPointF)> inputTargetAt;
    std::map<int, Gesture> gestures;
    QPointer<Element> hovered;
};

} // namespace tavik
