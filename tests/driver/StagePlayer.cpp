/*
 * Plays one stage as a user would: looks parts up by name and sends mouse, key and focus events to
 * it. The actions that finish a gesture call settle(), so the next lookup sees what the input
 * caused. Animations move on through wait(), which steps the shared clock. Lookups walk the tree
 * of visible parts afresh at each call; when one fails, whyNotSeen() walks the hidden parts too
 * and builds the explanation.
 */
#include "driver/StagePlayer.h"

#include "platform/ui/controls/Label.h"

#include <QApplication>
#include <QTest>

namespace tavik {

namespace {

/// Hidden ones too.
QList<Element*> everyPart(Element& within, const QString& name) {
    QList<Element*> found;
    if (within.objectName() == name)
        found.append(&within);
    for (Element* child : within.elements())
        found += everyPart(*child, name);
    return found;
}

QString kindOf(const QObject& object) {
    return QString(object.metaObject()->className()).remove("tavik::");
}

QString describe(const Element& part) {
    return part.objectName().isEmpty() ? "a " + kindOf(part) : part.objectName() + " (" + kindOf(part) + ")";
}

/// The names of the visible parts in drawing order, each once, with how many there are.
QString namesShownBy(Element& top) {
    QStringList names;
    QMap<QString, int> counts;
    for (const Element* part : StagePlayer::visibleParts(top)) {
        // The count goes up at each sight of a name but the name is added only at the first, so a
        // title and two keys give "title, key x2".
        if (const QString name = part->objectName(); !name.isEmpty() && counts[name]++ == 0)
            names.append(name);
    }
    for (QString& name : names) {
        if (counts[name] > 1)
            name += " x" + QString::number(counts[name]);
    }
    return names.join(", ");
}

/// Why a part that the stage holds cannot be seen.
QString fateOf(const Element& part, const QRectF& area) {
    QString fate = describe(part);
    if (!part.isVisible()) {
        // Hiding a parent hides its children too, so the climb goes on while the parent is hidden
        // and ends at the outermost part of that unbroken run, which is the one to name.
        const Element* hidden = &part;
        for (auto* around = qobject_cast<const Element*>(hidden->parentObject());
             around && !around->isVisible(); around = qobject_cast<const Element*>(around->parentObject()))
            hidden = around;
        fate += hidden == &part ? " is hidden" : ", inside " + describe(*hidden) + ", which is hidden";
    }
    if (const QRectF where = part.sceneBoundingRect(); !area.intersects(where))
        fate += QString(" lies outside the screen, at %1,%2").arg(where.x()).arg(where.y());
    return fate;
}

} // namespace

StagePlayer::StagePlayer(Stage& stage, ManualAnimationClock& clock) : stage(stage), clock(clock) {
    stage.present();
    // The wait has a time limit and returns false when it runs out, so a window that stays
    // inactive fails here rather than in some later tap.
    if (!QTest::qWaitForWindowActive(&stage))
        throw std::runtime_error("The window never became active");
    settle();
}

QList<Element*> StagePlayer::visibleParts(Element& within, const QString& name) {
    QList<Element*> found;
    // A hidden part ends the search, so nothing below it is looked at.
    if (!within.isVisible())
        return found;
    if (name.isEmpty() || within.objectName() == name)
        found.append(&within);
    for (Element* child : within.elements())
        found += visibleParts(*child, name);
    return found;
}

QList<Element*> StagePlayer::all(const QString& name) const {
    PopUp* popUp = stage.topPopUp();
    // The order decides what an index means: with one toast and one screen part of the same name,
    // index 0 is the toast. Parts of a pop-up below the top one do not count as seen.
    return visibleParts(stage.toastLayer(), name) + (popUp ? visibleParts(*popUp, name) : QList<Element*>()) +
           visibleParts(stage.navigator(), name);
}

std::string StagePlayer::whyNotSeen(const QString& name, int index, const char* wantedKind) const {
    QStringList lines{QString("Cannot see %1 number %2.").arg(name).arg(index)};
    View* screen = stage.navigator().activeView();
    PopUp* popUp = stage.topPopUp();
    Element* top = popUp ? static_cast<Element*>(popUp) : screen;
    const QString onTop = popUp ? kindOf(*popUp) + " over " + (screen ? kindOf(*screen) : "no screen")
                                : (screen ? kindOf(*screen) + ", with no pop-up open" : "no screen");
    lines.append("On top: " + onTop + (top ? ", showing " + namesShownBy(*top) + "." : "."));
    for (Element* toast : visibleParts(stage.toastLayer(), "toastText"))
        lines.append("A toast says \"" + textOf(*toast) + "\".");
    if (screen) {
        for (Element* counter : everyPart(*screen, "hintSummary")) {
            for (Element* value : everyPart(*counter, "itemValue")) {
                if (const auto* label = qobject_cast<Label*>(value))
                    lines.append("The screen's header counts " + label->text() + " hints.");
            }
        }
    }

    const QList<Element*> seen = all(name);
    if (index < seen.size()) {
        lines.append(QString("It is a %1, not a %2.")
                         .arg(kindOf(*seen[index]), QString(wantedKind).remove("tavik::")));
    } else {
        // Unlike all(), this takes in hidden parts and the whole pop-up layer. Parts that are
        // visible and inside the area add no line below.
        QList<Element*> held = everyPart(stage.toastLayer(), name) + everyPart(stage.popUpLayer(), name) +
                               everyPart(stage.navigator(), name);
        if (held.isEmpty())
            lines.append(
                "No part of that name is on the stage: the pop-up or screen that holds it is not open.");
        if (!seen.isEmpty())
            lines.append(QString("Only %1 of that name can be seen.").arg(seen.size()));
        for (const Element* part : held) {
            if (!part->isVisible() || !stage.area().intersects(part->sceneBoundingRect()))
                lines.append(fateOf(*part, stage.area()) + ".");
        }
    }
    return lines.join("\n").toStdString();
}

QString StagePlayer::textOf(Element& part) {
    QStringList texts;
    for (Element* element : visibleParts(part)) {
        if (const auto* label = qobject_cast<Label*>(element))
            texts.append(label->text());
    }
    return texts.join(u'|');
}

void StagePlayer::tap(Element& part) const {
    awaitTakingTaps();
    // A hit on the part or on something inside it needs no scrolling. Otherwise the scroller moves
    // by the distance between the two centres: at position 100, with the part's centre at 900 and
    // its own at 400, it is asked to go to 600.
    const Element* hit = stage.inputTargetAt(centreOf(part));
    if (Scroller* scroller = Scroller::around(&part); scroller && hit != &part && !part.isAncestorOf(hit))
        scroller->scrollTo(scroller->scrollPosition() + centreOf(part).y() - centreOf(*scroller).y());
    tapAt(centreOf(part));
}

void StagePlayer::tapAt(QPointF stagePoint) const {
    awaitTakingTaps();
    QTest::mouseClick(stage.windowHandle(), Qt::LeftButton, {}, inWindow(stagePoint));
    settle();
}

void StagePlayer::doubleTapAt(QPointF stagePoint) const {
    awaitTakingTaps();
    QTest::mouseDClick(stage.windowHandle(), Qt::LeftButton, {}, inWindow(stagePoint));
    settle();
}

void StagePlayer::press(QPointF stagePoint) const {
    QTest::mousePress(stage.windowHandle(), Qt::LeftButton, {}, inWindow(stagePoint));
}

void StagePlayer::moveTo(QPointF stagePoint, int afterMilliseconds) const {
    QTest::mouseMove(stage.windowHandle(), inWindow(stagePoint), afterMilliseconds);
}

void StagePlayer::release(QPointF stagePoint, int afterMilliseconds) const {
    QTest::mouseRelease(stage.windowHandle(), Qt::LeftButton, {}, inWindow(stagePoint), afterMilliseconds);
    settle();
}

void StagePlayer::drag(QPointF from, QPointF to) const {
    press(from);
    moveTo((from + to) / 2);
    moveTo(to);
    wait(0.02);
    release(to, 500);
}

void StagePlayer::key(Qt::Key key) const {
    QTest::keyClick(stage.windowHandle(), key);
    settle();
}

void StagePlayer::setFocused(bool focused) const {
    // The event is delivered to the stage directly; the window system is not asked, so the real
    // window's state does not change.
    QEvent change(focused ? QEvent::WindowActivate : QEvent::WindowDeactivate);
    QApplication::sendEvent(&stage, &change);
    settle();
}

void StagePlayer::wait(double seconds) const {
    constexpr int STEP = 250; // An animation that starts another lets it start at the next step.
    // Pending events may start an animation, so they run before the clock is asked whether it is
    // running.
    settle();
    // A wait of 0.6 seconds steps 250, 250 and 100 milliseconds, and ends early once nothing is
    // animating.
    for (int left = qRound(seconds * 1000); left > 0 && clock.isRunning(); left -= STEP) {
        clock.step(std::min(left, STEP));
        settle();
    }
}

void StagePlayer::awaitTakingTaps() const {
    // Once the pop-up takes taps this adds no time, so tap() and tapAt() can both ask.
    if (const PopUp* popUp = stage.topPopUp(); popUp && !popUp->takesTaps())
        wait(PopUp::FIRST_MOMENT_SECONDS);
}

void StagePlayer::settle() {
    constexpr int LONGEST_CHAIN = 5; // Of answers that each wait for the event loop.
    for (int round = 0; round < LONGEST_CHAIN; ++round) {
        QApplication::processEvents();
        // processEvents() does not carry out deferred deletions, so they are sent by hand.
        // Handling either may post more events, which the next round picks up.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace tavik
