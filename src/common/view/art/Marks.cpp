/*
 * Makes small centred signs as drawings that keep their arguments and paint later. Each captures
 * by value, and takes its measures from the canvas it is given, so one drawing serves canvases of
 * any size. Icon names and country codes are kept as bare pointers, so their text has to outlive
 * the drawing, as a string literal does.
 */
#include "common/view/art/Marks.h"

#include "common/view/art/Flags.h"
#include "common/view/art/Motifs.h"
#include "common/view/art/Palette.h"

#include <array>

namespace tavik::art {

namespace {

/// Strokes of light around the origin, long and short in turn.
QPainterPath rays(qreal from, qreal to) {
    QPainterPath strokes;
    // Steps of 15 degrees make 24 strokes. Multiples of 30 run the whole way; those between stop
    // after a quarter, so from 0.76 to 0.87 a short one ends at 0.7875.
    for (int degrees = 0; degrees < 360; degrees += 15) {
        strokes.moveTo(polar(from, degrees));
        strokes.lineTo(polar(degrees % 30 == 0 ? to : from + (to - from) / 4, degrees));
    }
    return strokes;
}

} // namespace

Drawing glyph(Icon icon, QColor color, qreal size) {
    return {[=](QPainter& painter, QSizeF canvas) {
        drawIcon(painter, icon, centreOf(canvas), size * canvas.height(), color);
    }};
}

Drawing roundBadge(Icon icon, QColor iconColor, QColor discColor, qreal diameter) {
    return {[=](QPainter& painter, QSizeF size) {
        const qreal across = diameter * size.height();
        fillDisc(painter, centreOf(size), across / 2, discColor);
        // The icon is measured against the disc, not the canvas: at a diameter of 0.8 on a canvas
        // 100 high, the disc is 80 across and the icon 43.2.
        drawIcon(painter, icon, centreOf(size), 0.54 * across, iconColor);
    }};
}

Drawing solvedTick() {
    return {[](QPainter& painter, QSizeF size) {
        const LocalFrame frame(painter, centreOf(size), size.height() / 2);
        fillDisc(painter, {}, 1, WHITE);
        // Leaves a white ring 0.13 of the radius wide.
        fillDisc(painter, {}, 0.87, LEAF);
        painter.setPen(roundPen(WHITE, 0.22));
        painter.drawPolyline(QPolygonF({{-0.38, 0.03}, {-0.11, 0.3}, {0.38, -0.26}}));
    }};
}

Drawing starStrip(int count, QColor color) {
    return {[=](QPainter& painter, QSizeF size) {
        // Each star sits in the middle of an equal share of the width: three on a 300 by 100
        // canvas stand at 50, 150 and 250, each 90 wide. Their size follows the height alone, so a
        // canvas too narrow for the count makes them overlap.
        const qreal pitch = size.width() / count;
        for (int star = 0; star < count; ++star)
            drawStar(painter, {(star + 0.5) * pitch, size.height() / 2}, 0.9 * size.height(), color);
    }};
}

Drawing levelUpMedal() {
    // Static, so that the painting function can use it without a capture and it outlasts this
    // call.
    static constexpr std::array GLINTS{Sparkle{{-0.85, -0.78}, 0.11, WHITE},
                                       Sparkle{{-0.66, -0.92}, 0.05, AQUA},
                                       Sparkle{{0.86, -0.74}, 0.07, LILAC}, Sparkle{{0.83, 0.8}, 0.1, WHITE},
                                       Sparkle{{-0.86, 0.74}, 0.06, SUN}};
    return {[](QPainter& painter, QSizeF size) {
        const LocalFrame frame(painter, centreOf(size), size.height() / 2);
        fillDisc(painter, {}, 0.96, faded(AQUA, 0.1f));
        painter.strokePath(rays(0.76, 0.87), roundPen(SUN, 0.04));
        fillDisc(painter, {}, 0.68, AMBER);
        // The smaller disc leaves an amber rim, 0.08 wide, around the yellow.
        fillDisc(painter, {}, 0.6, SUN);
        drawPadlock(painter, {0, 0.01}, 0.7, INK, SUN, Padlock::Open);
        drawSparkles(painter, GLINTS);
    }};
}

Drawing languageFlag(const char* countryCode) {
    return {[=](QPainter& painter, QSizeF size) {
        // The file is decoded at every painting. If it cannot be read, the picture is null and
        // drawFlag paints nothing.
        const QImage picture = decorativeFlag(countryCode);
        // Whole pixels keep the margin even on all sides; a canvas 100 wide gets 12.
        const qreal margin = wholePixels(0.12 * size.width());
        const QRectF room = QRectF({}, size).adjusted(margin, margin, -margin, -margin);
        drawFlag(painter, picture, flagBounds(picture.size(), room));
    }};
}

} // namespace tavik::art
