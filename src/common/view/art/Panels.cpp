/*
 * Builds the surfaces behind texts and buttons, each as a Drawing whose lambda runs later, at
 * whatever size the canvas then has. Colours, icons and numbers are captured by value, and lengths
 * follow the size passed in, so nothing is kept between paintings. Cards get their shape from
 * cardSlab, and where a second lambda follows the painting one, it gives the rectangle left for
 * content at that size. Layers go from back to front, so the order of the calls matters.
 */
#include "common/view/art/Panels.h"

#include "common/view/art/Motifs.h"
#include "common/view/art/Palette.h"
#include "common/view/art/Slab.h"

#include <array>

namespace tavik::art {

namespace {

// Differs from WHITE, so Slab draws no outline, and is light enough, at a lightness of about 0.89,
// to get an amber-tinted lip.
constexpr QColor NOTE_YELLOW{0xFF, 0xF3, 0xC9};

// Corner and lip depend on the width alone, so cards of one width match whatever their heights:
// 1000 pixels give a radius of 52 and a lip of 14.
Slab cardSlab(const QRectF& bounds, QColor color) {
    return {bounds, color, 0.052 * bounds.width(), 0.014 * bounds.width()};
}

/// Water across a unit square: one swell and one trough between the levels of its two ends.
QPainterPath wave(qreal left, qreal swell, qreal right) {
    // Levels grow downwards, so a positive swell lifts the left half and lowers the right. For
    // 0.18, 0.2 and 0.16 the middle is 0.17 and the first control points lie at -0.02 and -0.03,
    // yet the curve peaks near 0.025, still inside the square.
    const qreal middle = (left + right) / 2;
    QPainterPath water({0, 1});
    water.lineTo(0, left);
    water.cubicTo(0.17, left - swell, 0.33, middle - swell, 0.5, middle);
    // The first control point mirrors the last one of the curve before through the middle, which
    // joins the two without a kink.
    water.cubicTo(0.67, middle + swell, 0.83, right + swell, 1, right);
    water.lineTo(1, 1);
    return water;
}

} // namespace

Drawing wash(QColor color) {
    // A translucent colour lets the background through, so it may claim neither to be opaque nor
    // to be flat.
    const bool isOpaque = color.alpha() == 255;
    return {.paint = [=](QPainter& painter, QSizeF size) { painter.fillRect(QRectF({}, size), color); },
            .opaque = isOpaque,
            .flat = isOpaque ? std::optional(color) : std::nullopt};
}

Drawing fade(QColor top, QColor bottom) {
    return {[=](QPainter& painter, QSizeF size) {
        QLinearGradient gradient(0, 1, 0, size.height() - 1); // The outer rows get the pure colours.
        gradient.setStops({{0, top}, {1, bottom}});
        painter.fillRect(QRectF({}, size), gradient);
    }};
}

Drawing headerBar() {
    const auto paint = [](QPainter& painter, QSizeF size) {
        const qreal line = wholePixels(0.004 * size.width());
        painter.fillRect(QRectF({}, size), WHITE);
        painter.fillRect(QRectF(0, size.height() - line, size.width(), line), MIST);
    };
    return {.paint = paint, .opaque = true};
}

Drawing counterTab(QColor color, Icon icon) {
    return {[=](QPainter& painter, QSizeF size) {
        const qreal radius = 0.22 * size.height();
        // Reaches two radii above the canvas and one past its right edge, so that just the bottom
        // left corner looks round. At a height of 100 the radius is 22 and the slab starts at -44.
        const Slab tab{QRectF({}, size).adjusted(0, -2 * radius, radius, 0), color, radius,
                       0.05 * size.height()};
        tab.paint(painter);
        // The lip takes the lowest 0.05 of the height, so 0.48 is about the middle of the visible
        // face.
        drawIcon(painter, icon, {0.215 * size.width(), 0.48 * size.height()}, 0.26 * size.width(), SUN);
    }};
}

Drawing wavesFooter() {
    return {[](QPainter& painter, QSizeF size) {
        const QTransform toCanvas = QTransform::fromScale(size.width(), size.height());
        painter.fillPath(toCanvas.map(wave(0.18, 0.2, 0.16)), lightened(BLUE, 0.68f));
        // The negative swell makes this layer dip where the ones behind and before it rise.
        painter.fillPath(toCanvas.map(wave(0.3, -0.2, 0.32)), lightened(BLUE, 0.3f));
        painter.fillPath(toCanvas.map(wave(0.55, 0.14, 0.42)), BLUE);
    }};
}

Drawing solvedFooter() {
    // Static, because the lambda captures nothing and runs after this function has returned.
    static constexpr std::array GLINTS{
        Sparkle{{0.07, 0.095}, 0.018, SUN}, Sparkle{{0.115, 0.065}, 0.01, AQUA},
        Sparkle{{0.93, 0.095}, 0.018, SUN}, Sparkle{{0.885, 0.065}, 0.01, LILAC}};
    return {[](QPainter& painter, QSizeF size) {
        constexpr qreal ARCH = 0.04;
        const qreal bottom = size.height() / size.width();
        QPainterPath hill({0, bottom});
        hill.lineTo(0, ARCH);
        // The control point lies as far above the top edge as the ends lie below it, so the crest
        // just touches the edge: 0.01 - 0.02 + 0.01 = 0.
        hill.quadTo(0.5, -ARCH, 1, ARCH);
        hill.lineTo(1, bottom);

        const LocalFrame frame(painter, {}, size.width());
        painter.fillPath(hill, INK);
        drawSparkles(painter, GLINTS);
    }};
}

Drawing toast() {
    return {[](QPainter& painter, QSizeF size) {
        const qreal radius = 0.22 * size.height();
        const qreal rim = wholePixels(0.02 * size.height());
        fillRounded(painter, {{}, size}, radius, MIST);
        // Taking the rim off the radius too keeps the border equally thick around the corners.
        fillRounded(painter, QRectF({}, size).adjusted(rim, rim, -rim, -rim), radius - rim, INK);
    }};
}

Drawing dialogCard() {
    return {[](QPainter& painter, QSizeF size) {
                cardSlab({{}, size}, WHITE).paint(painter);
            },
            [](QSizeF size) {
                // The same slab as painted, without its lip, so centred content sits in the middle
                // of the face.
                return cardSlab({{}, size}, WHITE).face();
            }};
}

Drawing outOfHintsCard() {
    static constexpr std::array GLINTS{Sparkle{{0.27, 0.2}, 0.03, MIST}, Sparkle{{0.225, 0.26}, 0.016, MIST},
                                       Sparkle{{0.73, 0.32}, 0.026, MIST},
                                       Sparkle{{0.765, 0.255}, 0.015, MIST}};
    return {[](QPainter& painter, QSizeF size) {
        const qreal side = wholePixels(0.068 * size.width());
        const qreal end = wholePixels(0.06 * size.height());
        cardSlab(QRectF({}, size).adjusted(side, end, -side, -end), WHITE).paint(painter);

        constexpr QPointF CENTRE(0.5, 0.265);
        // From here on heights are in canvas widths too, unlike the card's end margins above.
        const LocalFrame frame(painter, {}, size.width());
        fillDisc(painter, CENTRE, 0.165, lightened(PLUM, 0.92f));
        fillDisc(painter, CENTRE, 0.135, PLUM);
        drawBulb(painter, CENTRE, 0.2, Bulb::Unlit);
        drawSparkles(painter, GLINTS);
    }};
}

Drawing clueNote() {
    const auto paint = [](QPainter& painter, QSizeF size) {
        const qreal width = size.width();
        const qreal middle = 0.125 * width;
        cardSlab({{}, size}, NOTE_YELLOW).paint(painter);
        painter.setPen(roundPen(mixed(NOTE_YELLOW, AMBER, 0.35f), 0.007 * width));
        painter.drawLine(QLineF(0.1 * width, middle, 0.38 * width, middle));
        painter.drawLine(QLineF(0.62 * width, middle, 0.9 * width, middle));
        drawIcon(painter, {"chat-square-quote-fill"}, {width / 2, middle + 0.012 * width}, 0.125 * width,
                 TEAL);
    };
    return {paint, [](QSizeF size) {
                // The icon ends at 0.125 + 0.012 + 0.0625, about 0.2 of the width, so a top margin
                // of 0.22 clears it. Margins are in widths: a note no taller than 0.295 of its
                // width has no room for a clue.
                return QRectF({}, size).marginsRemoved(QMarginsF(0.07, 0.22, 0.07, 0.075) * size.width());
            }};
}

Drawing openPackCard(QColor color, int number) {
    return {[=](QPainter& painter, QSizeF size) {
        const Slab card = cardSlab({{}, size}, color);
        card.paint(painter);

        const LocalFrame medallion(painter, {0.19 * size.width(), card.face().center().y()},
                                   0.14 * size.width());
        fillDisc(painter, {}, 1, faded(WHITE, 0.18f));
        // Lies 0.06 lower than the white disc of the same radius, so a thin crescent of it shows
        // as a shadow.
        fillDisc(painter, {0, 0.06}, 0.78, darkened(color, 0.2f));
        fillDisc(painter, {}, 0.78, WHITE);
        drawLettering(painter, QString::number(number), {}, 1.15, color);
    }};
}

Drawing lockedPackCard() {
    return {[](QPainter& painter, QSizeF size) {
        cardSlab({{}, size}, SLATE).paint(painter);

        // Measured by height, unlike the open card's medallion: the disc spans 0.36 to 0.9 of the
        // height and leaves the part above free.
        const LocalFrame medallion(painter, {size.width() / 2, 0.63 * size.height()}, 0.27 * size.height());
        fillDisc(painter, {}, 1, darkened(SLATE, 0.18f));
        drawPadlock(painter, {}, 1.2, MIST, darkened(SLATE, 0.18f), Padlock::Shut);
    }};
}

Drawing progressTrack(QColor cardColor) {
    return {[=](QPainter& painter, QSizeF size) {
        fillRounded(painter, {{}, size}, size.height() / 2, darkened(cardColor, 0.55f));
    }};
}

Drawing progressFill(QColor color) {
    return {[=](QPainter& painter, QSizeF size) {
        // The track shows all around the fill, which sets it apart from a card of the same hue.
        const qreal inset = wholePixels(0.09 * size.height());
        const QRectF pill = QRectF({}, size).adjusted(inset, inset, -inset, -inset);
        // Half the pill's own height, not the canvas's, since the inset has made it lower.
        fillRounded(painter, pill, pill.height() / 2, color);
    }};
}

} // namespace tavik::art
