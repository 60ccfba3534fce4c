#pragma once

#include <QPainter>
#include <QPainterPath>

#include <span>

/// The strokes that all the drawings are made of.
namespace tavik::art {

/// Moves the origin and changes the unit of length until the end of the scope.
class LocalFrame {
public:
    LocalFrame(QPainter& painter, QPointF origin, qreal unit, qreal degrees = 0);
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() { painter.restore(); }

private:
    QPainter& painter;
};

/// A picture of the icon package. Each one in use must be listed in assets/art/icons.txt.
struct Icon {
    const char* name = nullptr;
    /// Thickens a line icon, in sixteenths of its size, to match the filled ones.
    qreal weight = 0;
};

/// A four-pointed glint.
struct Sparkle {
    QPointF centre;
    qreal radius;
    QColor color;
};

QColor mixed(QColor from, QColor to, float share);
QColor lightened(QColor color, float share);
QColor darkened(QColor color, float share);
QColor faded(QColor color, float opacity);

/// Rounds a thickness so that its edges are sharp and it never vanishes.
qreal wholePixels(qreal thickness);
QPointF centreOf(QSizeF size);
QRectF squareAround(QPointF centre, qreal side);
/// The point at a distance from the origin, turned clockwise from straight up.
QPointF polar(qreal distance, qreal degrees);
QPen roundPen(QColor color, qreal width);
/// Whether any of a rectangle of the current frame falls on the canvas: a band of a concurrent drawing
/// skips the costly parts that it does not show.
bool reachesCanvas(const QPainter& painter, const QRectF& rect);

/// The outline of a text in the display face, one unit high per em, starting at the origin.
QPainterPath lettering(const QString& text);
/// A band from the top edge whose lower edge sags from `sides` to `middle`.
QPainterPath valance(qreal width, qreal sides, qreal middle);

void fillDisc(QPainter& painter, QPointF centre, qreal radius, QColor color);
void fillRounded(QPainter& painter, const QRectF& rect, qreal radius, QColor color);
void drawIcon(QPainter& painter, Icon icon, QPointF centre, qreal side, QColor color);
/// Centres the ink of a text, not its line.
void drawLettering(QPainter& painter, const QString& text, QPointF centre, qreal em, QColor color);
void drawSparkles(QPainter& painter, std::span<const Sparkle> sparkles);

} // namespace tavik::art
