#pragma once

#include "driver/ManualAnimationClock.h"
#include "platform/ui/Stage.h"

#include <QStringList>

#include <stdexcept>

namespace tavik {

/// Looks at a stage and works it with real input events. Parts are found by name, among those that can
/// be seen: among the toasts first, then in the top pop-up, then on the screen. A part that is not there
/// throws.
class StagePlayer {
public:
    /// Shows the window and waits until it is active.
    StagePlayer(Stage& stage, ManualAnimationClock& clock);

    /// In drawing order. Without a name, all of them.
    static QList<Element*> visibleParts(Element& within, const QString& name = {});
    QList<Element*> all(const QString& name) const;
    bool sees(const QString& name) const { return !all(name).isEmpty(); }

    template <class T = Element>
    T& part(const QString& name, int index = 0) const {
        Element* found = all(name).value(index);
        if (auto* ofKind = dynamic_cast<T*>(found))
            return *ofKind;
        throw std::runtime_error(whyNotSeen(name, index, found ? T::staticMetaObject.className() : nullptr));
    }
    /// What the top pop-up or screen shows instead, with the hints in its header, and what became of the
    /// parts of that name: none on the stage, hidden, outside the area, fewer of them, or of another kind.
    std::string whyNotSeen(const QString& name, int index, const char* wantedKind = nullptr) const;

    /// Every text in the part, joined by "|".
    static QString textOf(Element& part);
    QString text(const QString& name, int index = 0) const { return textOf(part(name, index)); }

    template <class V>
    bool isOn() const {
        return qobject_cast<V*>(stage.navigator().activeView()) != nullptr;
    }

    /// Scrolls the part into view first. Like a player who reads a pop-up before answering it, a tap waits
    /// for the pop-up's first moment to pass; press() and release() do not.
    void tap(Element& part) const;
    void tap(const QString& name, int index = 0) const { tap(part(name, index)); }
    void tapAt(QPointF stagePoint) const;
    /// Two clicks as quick as a double click, with nothing done between them.
    void doubleTapAt(QPointF stagePoint) const;
    void press(QPointF stagePoint) const;
    void moveTo(QPointF stagePoint, int afterMilliseconds = 10) const;
    void release(QPointF stagePoint, int afterMilliseconds = 10) const;
    /// The finger rests before it lifts, so nothing glides on.
    void drag(QPointF from, QPointF to) const;
    void key(Qt::Key key) const;
    void back() const { key(Qt::Key_Escape); }
    void setFocused(bool focused) const;

    /// Steps the animations through this much time.
    void wait(double seconds) const;
    bool isAnimating() const { return clock.isRunning(); }
    /// Runs the event loop until it is idle, deferred deletions included.
    static void settle();

    static QPointF centreOf(const Element& part) {
        return part.mapToScene(part.width() / 2, part.height() / 2);
    }
    QPoint inWindow(QPointF stagePoint) const { return stage.mapFromScene(stagePoint); }

    Stage& stage;

private:
    void awaitTakingTaps() const;

    ManualAnimationClock& clock;
};

} // namespace tavik
