#pragma once

#include "platform/ui/Element.h"
#include "platform/ui/controls/Scroller.h"

#include <QPointer>

#include <functional>
#include <map>
#include <vector>

namespace tavik {

/// Turns the mouse and each finger into presses, taps and drags. A press shows at once, every release
/// over the pressed element is a tap, and a drag in a scroller takes the tap away. When what is under
/// the pointers changes, the gestures under way end there: a finger still down taps nothing, and the
/// second press of a double tap goes nowhere.
class TapRecogniser {
public:
    static constexpr int MOUSE = -1; // Fingers are numbered from 0.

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
    /// A screen, a pop-up or a mode came or went. Ends every gesture, and takes the second press away
    /// from each tap that came just before.
    void sceneChanged();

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

    /// Where and when a recent tap lifted.
    struct RecentTap {
        Point end;
        bool isMouse = false;
        bool isFollowedByChange = false;
    };

    void beginDrag(Gesture& gesture);
    void abandon(int pointer);
    bool isSecondPressAfterChange(int pointer, const Point& point);

    std::function<Element*(QPointF)> inputTargetAt;
    std::map<int, Gesture> gestures;
    std::vector<RecentTap> recentTaps;
    QPointer<Element> hovered;
};

} // namespace tavik
