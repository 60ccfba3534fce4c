/*
 * Paints the bulb, padlock and star in a space of their own, where the centre is the origin, y
 * grows downwards and one unit is the height or width asked for. Line widths are in that unit too,
 * so a motif keeps its look at any size. The parts are laid from back to front, and later ones
 * hide the loose ends of earlier ones, so their order matters.
 */
#include "common/view/art/Motifs.h"

#include "common/view/art/Painting.h"
#include "common/view/art/Palette.h"

namespace tavik::art {

namespace {

// Goes from the right of the neck up, over the top and down the left, mirrored. The arc's radius
// of 0.34 meets the curves where they end, and its top lies at -0.5; the base ends at 0.5, so the
// bulb is exactly one unit high.
QPainterPath bulbGlass() {
    QPainterPath glass({0.15, 0.25});
    glass.cubicTo(0.15, 0.08, 0.34, 0.04, 0.34, -0.16);
    glass.arcTo(squareAround({0, -0.16}, 0.68), 0, 180);
    glass.cubicTo(-0.34, 0.04, -0.15, 0.08, -0.15, 0.25);
    return glass;
}

QPainterPath bulbFilament() {
    QPainterPath filament({-0.045, 0.24});
    filament.lineTo(-0.11, -0.09);
    filament.quadTo(-0.055, -0.01, 0, -0.09);
    filament.quadTo(0.055, -0.01, 0.11, -0.09);
    filament.lineTo(0.045, 0.24);
    return filament;
}

// Angles are Qt's: anticlockwise from three o'clock, unlike those of polar. Moving to the start
// first avoids a line from the path's origin.
QPainterPath arc(QPointF centre, qreal radius, qreal from, qreal sweep) {
    const QRectF circle = squareAround(centre, 2 * radius);
    QPainterPath path;
    path.arcMoveTo(circle, from);
    path.arcTo(circle, from, sweep);
    return path;
}

} // namespace

void drawBulb(QPainter& painter, QPointF centre, qreal height, Bulb bulb) {
    const bool lit = bulb == Bulb::Lit;
    const LocalFrame frame(painter, centre, height);
    painter.fillPath(bulbGlass(), lit ? SUN : MIST);
    painter.strokePath(bulbFilament(), roundPen(lit ? darkened(AMBER, 0.1f) : lightened(SLATE, 0.2f), 0.032));
    // A shine on the upper left, from 110 to 160 degrees, inside the glass.
    painter.strokePath(arc({0, -0.16}, 0.25, 110, 50), roundPen(faded(WHITE, 0.85f), 0.05));
    fillRounded(painter, {-0.08, 0.38, 0.16, 0.12}, 0.05, lightened(SLATE, 0.3f));
    fillRounded(painter, {-0.14, 0.28, 0.28, 0.16}, 0.05, STEEL);
    // This collar covers the open lower edge of the glass and the ends of the filament.
    fillRounded(painter, {-0.175, 0.235, 0.35, 0.075}, 0.0375, WHITE);
    fillRounded(painter, {-0.16, 0.335, 0.32, 0.065}, 0.0325, WHITE);
}

void drawPadlock(QPainter& painter, QPointF centre, qreal height, QColor metal, QColor keyhole,
                 Padlock padlock) {
    const bool open = padlock == Padlock::Open;
    QPainterPath shackle({-0.22, 0});
    // The arc starts on the left, and the path joins it with the left leg. The negative sweep goes
    // clockwise over the top. Open, the shackle is raised by 0.07 and stops 15 degrees early, so
    // its right end hangs free.
    shackle.arcTo(squareAround({0, open ? -0.3 : -0.23}, 0.44), 180, open ? -165 : -180);
    if (!open)
        shackle.lineTo(0.22, 0);

    const LocalFrame frame(painter, centre, height);
    painter.strokePath(shackle, roundPen(metal, 0.115));
    // Painted after the shackle, whose legs end at 0, below the body's top edge at -0.11.
    fillRounded(painter, {-0.39, -0.11, 0.78, 0.59}, 0.12, metal);
    fillDisc(painter, {0, 0.13}, 0.085, keyhole);
    fillRounded(painter, {-0.038, 0.13, 0.076, 0.21}, 0.038, keyhole);
}

void drawStar(QPainter& painter, QPointF centre, qreal width, QColor color) {
    QPolygonF corners;
    // Even corners are tips and odd ones notches. The lower tips reach down only 0.37 while the
    // top one reaches up 0.46, so a shift of 0.04 centres the star by its height.
    for (int corner = 0; corner < 10; ++corner)
        corners << polar(corner % 2 == 0 ? 0.46 : 0.225, 36 * corner) + QPointF(0, 0.04);

    const LocalFrame frame(painter, centre, width);
    // The outline rounds the corners and adds 0.06 on each side: the tips span about 0.875, so the
    // star fills nearly the whole width.
    painter.setPen(roundPen(color, 0.12));
    painter.setBrush(color);
    painter.drawPolygon(corners);
}

} // namespace tavik::art
