#include "platform/ui/Stage.h"

#include "platform/ui/Timeline.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QScroller>
#include <QTimer>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tavik {

namespace {

constexpr int MOUSE = TapRecogniser::MOUSE;
constexpr qreal WHEEL_NOTCH = 0.22; // Of the stage's width.

/// The area at the origin, with the window's width around it. Whole pixels keep the view from rounding.
QRectF withBands(QSize window) {
    const int band = (window.width() - Stage::areaFor(window).width()) / 2;
    return {qreal(-band), 0, qreal(window.width()), qreal(window.height())};
}

} // namespace

Stage::Stage(QSize windowSize, const QColor& bandColor)
    : root(withBands(windowSize)),
      views(root.add<Navigator>("navigator", QRectF(-root.pos(), areaFor(windowSize)))),
      toasts(root.add<Element>("toasts", views.geometry())),
      popUps(root.add<Element>("popUps", views.geometry())),
      recogniser([this](QPointF point) { return inputTargetAt(point); }),
      reportsScene(qEnvironmentVariableIsSet("TAVIK_REPORT_SCENE")) {
    root.setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    display.setItemIndexMethod(QGraphicsScene::NoIndex);
    display.setSceneRect(areaWithBands());
    display.addItem(&root);
    connect(&views, &Navigator::viewActivated, this, &Stage::noteSceneChange);

    setScene(&display);
    setInteractive(false);
    setBackgroundBrush(bandColor);
    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setOptimizationFlag(DontSavePainterState);
    setViewportUpdateMode(BoundingRectViewportUpdate);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    viewport()->setMouseTracking(true);
    setMinimumSize(120, 160);
    resize(windowSize);
    fitTo(windowSize); // Ahead of the resize event that showing sends, so that rendering can start.

    if (reportsScene) { // A part may start to take taps with nothing drawn anew.
        auto* check = new QTimer(this);
        connect(check, &QTimer::timeout, this, [this] {
            if (hasShownAFrame && isStill() && describeScene() != reportedScene)
                viewport()->update();
        });
        check->start(50);
    }
}

Stage::~Stage() {
    setScene(nullptr);
}

void Stage::clear() {
    views.clear();
    qDeleteAll(popUps.childItems());
    qDeleteAll(toasts.childItems());
}

QSize Stage::windowSizeFor(QSize screen, QSize availableOnScreen, qreal devicePixelRatio) {
    if (screen.height() >= screen.width())
        return devicePixelRatio == std::trunc(devicePixelRatio) ? screen : screen + QSize(1, 1);
    const int unit = availableOnScreen.height() * 9 / 10 / 5; // A tenth is left for the window's frame.
    return {3 * unit, 5 * unit};
}

QSize Stage::areaFor(QSize window) {
    return {std::min(window.width(), window.height() * 3 / 4), window.height()};
}

QSizeF Stage::designSizeFor(QSizeF area) {
    return {area.width(), std::min(area.height(), area.width() * 16 / 9)};
}

void Stage::present() {
    // At most the unit more that a fractional pixel ratio asks for.
    const QSize beyond = size() - screen()->size();
    if (beyond.expandedTo({0, 0}) == beyond && beyond.boundedTo({1, 1}) == beyond)
        showFullScreen();
    else
        show();
    windowHandle()->installEventFilter(this); // For the expose events, which the widget never sees.
    activateWindow();
}

PopUp* Stage::topPopUp() const {
    const QList<PopUp*> all = popUps.elements<PopUp>();
    const auto top =
        std::find_if(all.rbegin(), all.rend(), [](const PopUp* popUp) { return popUp->isVisible(); });
    return top != all.rend() ? *top : nullptr;
}

Element* Stage::inputTargetAt(QPointF stagePoint) const {
    PopUp* modal = topPopUp();
    if (!modal)
        return views.inputTargetAt(stagePoint);
    return modal->takesTaps() ? modal->inputTargetAt(stagePoint) : nullptr;
}

void Stage::setCovered(bool covered) {
    isCovered = covered;
    updateActivation();
}

void Stage::updateActivation() {
    const bool active = isFocused && !isCovered;
    if (std::exchange(isActive, active) == active)
        return;
    if (active)
        emit activated();
    else
        emit deactivated();
}

bool Stage::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        isFocused = event->type() == QEvent::WindowActivate;
        report(isFocused ? "input activate" : "input deactivate");
        if (!isFocused)
            recogniser.cancel();
        updateActivation();
    }
    return QGraphicsView::event(event);
}

bool Stage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose)
        extendEdgesAfterFlush();
    return QGraphicsView::eventFilter(watched, event);
}

bool Stage::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        handleMouse(*static_cast<QMouseEvent*>(event));
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        handleTouch(*static_cast<QTouchEvent*>(event));
        break;
    case QEvent::TouchCancel:
        recogniser.cancel();
        break;
    case QEvent::Wheel:
        handleWheel(*static_cast<QWheelEvent*>(event));
        break;
    case QEvent::Leave:
        recogniser.endHover();
        break;
    default:
        return QGraphicsView::viewportEvent(event);
    }
    event->accept();
    return true;
}

void Stage::handleMouse(const QMouseEvent& event) {
    if (event.deviceType() == QInputDevice::DeviceType::TouchScreen) // The echo of a touch.
        return;
    const TapRecogniser::Point point{toStage(event.position()), event.position(),
                                     static_cast<qint64>(event.timestamp())};
    if (event.button() == Qt::LeftButton && event.type() == QEvent::MouseButtonRelease) {
        report("input release");
        recogniser.release(MOUSE, point);
        reportTaken();
    } else if (event.button() == Qt::LeftButton) // The second press of a double click counts like any other.
        recogniser.press(MOUSE, point);
    else if (event.buttons().testFlag(Qt::LeftButton))
        recogniser.move(MOUSE, point);
    else
        recogniser.hover(point.onStage);
}

void Stage::handleTouch(const QTouchEvent& event) {
    if (event.deviceType() != QInputDevice::DeviceType::TouchScreen) // A touchpad drives the mouse.
        return;
    for (const QEventPoint& finger : event.points()) {
        const TapRecogniser::Point point{toStage(finger.position()), finger.position(),
                                         static_cast<qint64>(event.timestamp())};
        if (finger.state() == QEventPoint::Pressed)
            recogniser.press(finger.id(), point);
        else if (finger.state() == QEventPoint::Updated)
            recogniser.move(finger.id(), point);
        else if (finger.state() == QEventPoint::Released)
            recogniser.release(finger.id(), point);
    }
}

void Stage::handleWheel(const QWheelEvent& event) {
    const qreal notches = event.angleDelta().y() / qreal{QWheelEvent::DefaultDeltasPerStep};
    recogniser.scroll(toStage(event.position()), -notches * WHEEL_NOTCH * area().width());
}

QPointF Stage::toStage(QPointF inWindow) const {
    return viewportTransform().inverted().map(inWindow);
}

// A scroll area's resize events are those of its viewport.
void Stage::resizeEvent(QResizeEvent* event) {
    if (keepsBeyondTheScreen(event->size()))
        return; // The resize that it asked for has fitted the stage.
    fitTo(viewport()->size());
    QGraphicsView::resizeEvent(event);
}

// A window manager that gives the window exactly the screen leaves it the screen's size in whole units, whose
// pixels at a fractional ratio may end a column and a row short of the screen's. Asked again, a manager that
// holds the window to the screen lets it keep the unit more, whose pixels reach past the screen's edges; one
// that answers with the screen again is left with it, lest the two take turns for ever.
bool Stage::keepsBeyondTheScreen(QSize given) {
    const QSize onScreen = screen()->size();
    const QSize beyond = onScreen + QSize(1, 1);
    if (given != onScreen) {
        hasAskedBeyond = hasAskedBeyond && given == beyond;
        return false;
    }
    if (windowSizeFor(onScreen, screen()->availableSize(), devicePixelRatio()) != beyond ||
        std::exchange(hasAskedBeyond, true))
        return false;
    resize(beyond);
    if (size() != beyond)
        return false;
    // Qt takes the size at once, but lays out the viewport only once the window system confirms it, which a
    // manager that holds the window to the screen never does. The viewport's resize fits the stage.
    viewport()->resize(beyond);
    return true;
}

/// The frame is on the screen once the paint event's caller has flushed it.
void Stage::paintEvent(QPaintEvent* event) {
    // The first frame may come before the pictures rendered ahead for it.
    if (!hasShownAFrame)
        renderCache.prepareMeanwhile(root);
    QGraphicsView::paintEvent(event);
    const QRect painted = event->rect();
    if (painted.right() >= viewport()->width() - 1 || painted.bottom() >= viewport()->height() - 1)
        extendEdgesAfterFlush();
    if (!std::exchange(hasShownAFrame, true))
        QTimer::singleShot(0, this, &Stage::firstFrameShown);
    if (reportsScene && isStill()) {
        if (QString scene = describeScene(); scene != reportedScene) {
            reportedScene = scene;
            QTimer::singleShot(0, this, [this, scene] { report(scene); }); // Once the frame is flushed.
        }
    }
}

// Ahead of what else waits for the frame, such as the scene's report, after which a test may look at the
// screen.
void Stage::extendEdgesAfterFlush() {
    if (std::exchange(extendsEdges, true))
        return;
    QTimer::singleShot(0, this, [this] {
        extendsEdges = false;
        edges.extend();
    });
}

bool Stage::isStill() {
    return !Timeline::isAnyPlaying() && QScroller::activeScrollers().isEmpty();
}

QString Stage::topName() const {
    const Element* top = topPopUp();
    if (!top)
        top = views.activeView();
    return top ? QString(top->metaObject()->className()).section("::", -1) : QString();
}

QString Stage::describeScene() const {
    QString scene = "scene " + topName();
    const std::function<void(const Element&)> describe = [&](const Element& element) {
        for (Element* part : element.elements()) {
            const QPointF centre = part->mapToScene(part->width() / 2, part->height() / 2);
            if (!part->objectName().isEmpty() && inputTargetAt(centre) == part) {
                const QPoint inWindow = mapFromScene(centre);
                scene += QString(" %1@%2,%3").arg(part->objectName()).arg(inWindow.x()).arg(inWindow.y());
            }
            describe(*part);
        }
    };
    describe(root);
    return scene;
}

// The scene comes again after each input, even unchanged, so that a test knows what the input left.
void Stage::reportTaken() {
    if (!reportsScene)
        return;
    report("took " + topName());
    reportedScene.clear();
    viewport()->update();
}

void Stage::report(const QString& line) const {
    if (reportsScene)
        std::fprintf(stderr, "%s\n", qPrintable(line));
}

void Stage::fitTo(QSize viewportSize) {
    const QSizeF shown = areaWithBands().size().scaled(viewportSize, Qt::KeepAspectRatio);
    const qreal zoom = shown.width() / areaWithBands().width();
    renderCache.setStageScale(zoom, (shown * devicePixelRatio()).toSize(), devicePixelRatio());
    setTransform(QTransform::fromScale(zoom, zoom));
}

void Stage::keyPressEvent(QKeyEvent* event) {
    event->ignore();
    emit hardwareKey(*event);
    if (event->isAutoRepeat())
        return;
    report("input key");
    handleKey(event->key() == Qt::Key_Escape ? Qt::Key_Back : event->key());
    reportTaken();
}

void Stage::keyReleaseEvent(QKeyEvent* event) {
    event->ignore(); // Some platforms act on the release of their back key.
    emit hardwareKey(*event);
}

void Stage::handleKey(int key) {
    recogniser.endHover(); // The key may put something else under the mouse.
    if (PopUp* popUp = topPopUp(); popUp && popUp->handleKey(key))
        return;
    if (View* view = views.activeView(); view && view->handleKey(key))
        return;
    if (key == Qt::Key_Back)
        views.popView();
}

} // namespace tavik
