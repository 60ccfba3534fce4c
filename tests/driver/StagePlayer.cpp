#include "driver/StagePlayer.h"

#include "platform/ui/controls/Label.h"

#include <QApplication>
#include <QTest>

namespace tavik {

StagePlayer::StagePlayer(Stage& stage, ManualAnimationClock& clock) : stage(stage), clock(clock) {
    stage.present();
    if (!QTest::qWaitForWindowActive(&stage))
        throw std::runtime_error("The window never became active");
    settle();
}

QList<Element*> StagePlayer::visibleParts(Element& within, const QString& name) {
    QList<Element*> found;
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
    return visibleParts(stage.toastLayer(), name) + (popUp ? visibleParts(*popUp, name) : QList<Element*>()) +
           visibleParts(stage.navigator(), name);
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
    QEvent change(focused ? QEvent::WindowActivate : QEvent::WindowDeactivate);
    QApplication::sendEvent(&stage, &change);
    settle();
}

void StagePlayer::wait(double seconds) const {
    constexpr int STEP = 250; // An animation that starts another lets it start at the next step.
    settle();
    for (int left = qRound(seconds * 1000); left > 0 && clock.isRunning(); left -= STEP) {
        clock.step(std::min(left, STEP));
        settle();
    }
}

void StagePlayer::awaitTakingTaps() const {
    if (const PopUp* popUp = stage.topPopUp(); popUp && !popUp->takesTaps())
        wait(PopUp::FIRST_MOMENT_SECONDS);
}

void StagePlayer::settle() {
    constexpr int LONGEST_CHAIN = 5; // Of answers that each wait for the event loop.
    for (int round = 0; round < LONGEST_CHAIN; ++round) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace tavik
