#pragma once

#include <memory>

class QWidget;

namespace tavik {

/// The last columns and rows of a window's pixels, which Qt leaves unpainted at some pixel ratios.
///
/// Qt counts a window in whole units. Given a size in pixels that is no whole number of units, such as a
/// screen's 1440 pixels at 3.5 (411.43 units), it takes the window for the nearest whole number, 411, and
/// puts the pixels of those alone on the screen, 1439 of them, even where the widget has taken a unit more;
/// the window's pixel beyond shows what lay there before, whatever the widget draws. On X11 this copies the
/// last column and row that Qt put there over those beyond them once a frame is on the screen, so that the
/// window's own colours reach its edges. Elsewhere, and where a window's units cover its pixels, it does
/// nothing.
class WindowEdges {
public:
    explicit WindowEdges(QWidget& window);
    ~WindowEdges();

    /// Call it once Qt has put a frame that reaches the window's right or bottom edge on the screen.
    void extend();

private:
    struct X11;

    QWidget& window;
    std::unique_ptr<X11> x11;
};

} // namespace tavik
