/*
 * Holds the shared tools for colours, measures, paths and painting that the drawings are built
 * from. The colour and geometry helpers are plain calculations, while the painting ones work in
 * whatever coordinates the painter has at the time. Lettering and sparkles are shaped at unit size
 * and brought to their place and scale by a LocalFrame.
 */
#include "common/view/art/Painting.h"

#include "common/view/art/Palette.h"
#include "platform/ui/rendering/Typefaces.h"

#include <QFile>
#include <QSvgRenderer>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace tavik::art {

// A local point is scaled first, then turned, then moved, the reverse of the calls below. With the
// origin at (100, 50), a unit of 20 and no turn, (1, -0.5) lands on (120, 40). Pen widths are
// scaled as well.
LocalFrame::LocalFrame(QPainter& painter, QPointF origin, qreal unit, qreal degrees) : painter(painter) {
    painter.save();
    painter.translate(origin);
    painter.rotate(degrees);
    painter.scale(unit, unit);
}

// A share of 0 gives the first colour and 1 the second. The opacity of both is dropped and the
// result is opaque, so fade a colour after mixing it, not before.
QColor mixed(QColor from, QColor to, float share) {
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), share),
                            std::lerp(from.greenF(), to.greenF(), share),
                            std::lerp(from.blueF(), to.blueF(), share));
}

QColor lightened(QColor color, float share) {
    return mixed(color, WHITE, share);
}

QColor darkened(QColor color, float share) {
    return mixed(color, Qt::black, share);
}

// Sets the opacity rather than multiplying it: a colour that was half clear does not become
// clearer still.
QColor faded(QColor color, float opacity) {
    color.setAlphaF(opacity);
    return color;
}

// Never thinner than one: 0.3 gives 1, and 2.6 gives 3.
qreal wholePixels(qreal thickness) {
    return std::max(1.0, std::round(thickness));
}

QPointF centreOf(QSizeF size) {
    return {size.width() / 2, size.height() / 2};
}

QRectF squareAround(QPointF centre, qreal side) {
    return {centre.x() - side / 2, centre.y() - side / 2, side, side};
}

// Zero degrees points up and angles grow clockwise, as y grows downwards: a distance of 1 at 90
// degrees is (1, 0).
QPointF polar(qreal distance, qreal degrees) {
    const qreal angle = qDegreesToRadians(degrees);
    return distance * QPointF(std::sin(angle), -std::cos(angle));
}

QPen roundPen(QColor color, qreal width) {
    return {color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

// A turned rectangle is judged by its upright bounds, so the answer may be true for one that just
// misses. The extra pixel on each side also lets a rectangle without width or height count, which
// intersects would refuse.
bool reachesCanvas(const QPainter& painter, const QRectF& rect) {
    const QRectF canvas(0, 0, painter.device()->width(), painter.device()->height());
    return painter.deviceTransform().mapRect(rect).adjusted(-1, -1, 1, 1).intersects(canvas);
}

QPainterPath lettering(const QString& text) {
    constexpr int EM = 256; // Outlines come in 64ths of a pixel, so take them large.
    QFont font = Typefaces::font("Hero");
    font.setPixelSize(EM);
    QPainterPath outline;
    // Keeps parts solid where the outlines of letters overlap.
    outline.setFillRule(Qt::WindingFill);
    outline.addText(0, 0, font, text);
    // One unit is now one em, with the start of the baseline at the origin.
    return QTransform::fromScale(1.0 / EM, 1.0 / EM).map(outline);
}

QPainterPath valance(qreal width, qreal sides, qreal middle) {
    QPainterPath band;
    band.lineTo(0, sides);
    // A quadratic curve passes halfway between its ends and its control point. With sides at 0.44
    // and the middle at 0.5, the control point is at 0.56 and the curve's lowest point at 0.5.
    band.quadTo(width / 2, 2 * middle - sides, width, sides);
    band.lineTo(width, 0);
    return band;
}

void fillDisc(QPainter& painter, QPointF centre, qreal radius, QColor color) {
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    painter.fillPath(disc, color);
}

void fillRounded(QPainter& painter, const QRectF& rect, qreal radius, QColor color) {
    QPainterPath shape;
    shape.addRoundedRect(rect, radius, radius);
    painter.fillPath(shape, color);
}

void drawIcon(QPainter& painter, Icon icon, QPointF centre, qreal side, QColor color) {
    QFile file(QString(":/icons/%1.svg").arg(icon.name));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("The icon %s is not embedded", icon.name);
        return;
    }
    // The name is of the form #rrggbb, without opacity, so an icon is painted opaque even in a
    // faded colour.
    QString style = QString("fill='%1'").arg(color.name());
    if (icon.weight > 0)
        style += QString(" stroke='%1' stroke-width='%2' stroke-linejoin='round'")
                     .arg(color.name())
                     .arg(icon.weight);
    // Only parts with exactly this attribute take the colour and the outline; others keep what the
    // file gives them. The file is read and parsed at every call.
    QSvgRenderer(file.readAll().replace(R"(fill="currentColor")", style.toLatin1()))
        .render(&painter, squareAround(centre, side));
}

void drawLettering(QPainter& painter, const QString& text, QPointF centre, qreal em, QColor color) {
    const QPainterPath outline = lettering(text);
    // Centres the visible outline rather than the line of text, so a word without descenders does
    // not sit too high.
    const LocalFrame frame(painter, centre - em * outline.boundingRect().center(), em);
    painter.fillPath(outline, color);
}

void drawSparkles(QPainter& painter, std::span<const Sparkle> sparkles) {
    // Four tips at distance 1, joined by curves that are pulled in towards 0.2 halfway between
    // them. The last tip, at 360 degrees, closes the shape at the top.
    QPainterPath glint(polar(1, 0));
    for (const int tip : {90, 180, 270, 360})
        glint.quadTo(polar(0.2, tip - 45), polar(1, tip));
    for (const auto& [centre, radius, color] : sparkles) {
        const LocalFrame frame(painter, centre, radius);
        painter.fillPath(glint, color);
    }
}

} // namespace tavik::art
