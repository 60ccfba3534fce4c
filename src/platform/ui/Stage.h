#pragma once

#include "platform/runtime/OnePerRun.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/PopUp.h"
#include "platform/ui/TapRecogniser.h"
#include "platform/ui/WindowEdges.h"
#include "platform/ui/rendering/RenderCache.h"

#include <QGraphicsScene>
#include <QGraphicsView>

class QEventPoint;
class QTouchEvent;

namespace tavik {

/// The application's window. It holds the navigator, the pop-ups and the toasts in an area whose size is
/// fixed for the run. The area has the window's height; a window wider than 3:4 shows bands beside it, where
/// the screens may spread their backgrounds. A window resized later shows the whole scaled and centred.
///
/// With TAVIK_REPORT_SCENE set, a test that drives the window from outside can follow it on standard error.
/// A "scene" line gives the class of the top pop-up, or else of the screen, and then name@x,y in the window
/// for each part that a tap at its centre reaches, in drawing order: one each time that changes, once it is
/// on the screen with nothing moving. "input release", "input key", "input activate" and "input deactivate"
/// come as the stage takes those, before it acts on them, and "took" with the top class once it has handled
/// a release or a key; the scene follows each "took", changed or not.
class Stage : public QGraphicsView, public OnePerRun<Stage> {
    Q_OBJECT

public:
    Stage(QSize windowSize, const QColor& bandColor);
    ~Stage() override;

    /// All of a portrait screen, or a portrait window on a landscape one. At a fractional pixel ratio the
    /// screen's size in units is rounded, so a portrait window takes a unit more, lest the last row and
    /// column of the screen's pixels stay black.
    static QSize windowSizeFor(QSize screen, QSize availableOnScreen, qreal devicePixelRatio = 1);
    /// The window's height, and its width up to 3:4.
    static QSize areaFor(QSize window);
    /// The part of an area that a layout made for shapes up to 9:16 counts with: its width, and its
    /// height up to 16/9 of that.
    static QSizeF designSizeFor(QSizeF area);

    /// Shows the window, as the whole screen if it is as large.
    void present();

    QRectF area() const { return {{}, views.size()}; }
    /// The area and the bands beside it, as the window showed them at the start.
    QRectF areaWithBands() const { return root.geometry(); }
    QSizeF designSize() const { return designSizeFor(area().size()); }
    Navigator& navigator() const { return views; }

    Element& popUpLayer() const { return popUps; }
    PopUp* topPopUp() const;
    /// Above the screens and under the pop-ups, so that a toast never hides what a dialog asks. What lies
    /// there takes no input.
    Element& toastLayer() const { return toasts; }

    Element* inputTargetAt(QPointF stagePoint) const;
    /// What lies under the pointers has changed as a whole, so the gestures under way end there. The
    /// navigator and the pop-ups say so themselves; a screen does when it changes its mode.
    void noteSceneChange() { recogniser.sceneChanged(); }

    /// Deletes the screens, the pop-ups and the toasts at once, with what they were made with.
    void clear();

    /// While something from outside covers the application, it counts as inactive.
    void setCovered(bool covered);

signals:
    void activated();
    void deactivated();
    /// Sent before the key is handled. Accepting the event cancels the platform's default action.
    void hardwareKey(QKeyEvent& event);
    /// Sent once, when the first frame is on the screen.
    void firstFrameShown();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    /// Scales the stage to fill as much of the viewport as its shape allows.
    void fitTo(QSize viewportSize);
    /// Asks again for the unit more than a portrait screen that a fractional pixel ratio needs, once each
    /// time the window is given exactly the screen. Says whether the window took it, which fits the stage.
    bool keepsBeyondTheScreen(QSize given);
    /// Paints the window's pixels beyond what Qt puts on the screen, once the frame is there.
    void extendEdgesAfterFlush();
    void handleMouse(const QMouseEvent& event);
    void handleTouch(const QTouchEvent& event);
    void handleWheel(const QWheelEvent& event);
    void handleKey(int key);
    QPointF toStage(QPointF inWindow) const;
    void updateActivation();
    static bool isStill();
    QString topName() const;
    QString describeScene() const;
    void reportTaken();
    void report(const QString& line) const;

    RenderCache renderCache;
    QGraphicsScene display;
    Element root;
    Navigator& views;
    Element& toasts;
    Element& popUps;
    TapRecogniser recogniser;
    WindowEdges edges{*this};
    bool extendsEdges = false;
    bool isFocused = false;
    bool isCovered = false;
    bool isActive = false;
    bool hasShownAFrame = false;
    bool hasAskedBeyond = false;
    const bool reportsScene;
    QString reportedScene;
};

/// Makes a pop-up on the stage, where it stays hidden until it is opened.
template <std::derived_from<PopUp> T, class... Args>
T& createPopUp(Args&&... arguments) {
    return Stage::getInstance().popUpLayer().add<T>("popUp", std::forward<Args>(arguments)...);
}

} // namespace tavik
