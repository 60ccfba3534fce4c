#include "common/view/art/Scenery.h"

#include "common/view/art/Flags.h"
#include "common/view/art/Globe.h"
#include "common/view/art/Painting.h"
#include "common/view/art/Palette.h"
#include "platform/runtime/Shared.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tavik::art {

namespace {

constexpr qreal GLOBE_RADIUS = 0.6;

/// Pennants on a cord that hangs from the top corners.
void drawBunting(QPainter& painter, qreal sag, qreal length) {
    constexpr std::array COLORS{SUN, CORAL, WHITE, AQUA, LILAC};
    constexpr int PENNANTS = 11;
    QPainterPath cord({-0.01, -0.002});
    cord.quadTo(0.5, 2 * sag, 1.01, -0.002);

    for (int i = 0; i < PENNANTS; ++i) {
        const qreal along = (i + 0.6) / (PENNANTS + 0.2);
        const QColor color = COLORS[i % COLORS.size()];
        const LocalFrame frame(painter, cord.pointAtPercent(along), length, -cord.angleAtPercent(along));
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawPolygon(QPolygonF({{-0.46, 0}, {0.46, 0}, {0, 1}}));
        painter.setBrush(mixed(color, INK, 0.12f));
        painter.drawPolygon(QPolygonF({{0, 0}, {0.46, 0}, {0, 1}}));
    }
    painter.strokePath(cord, roundPen(STEEL, 0.004));
}

void drawLogo(QPainter& painter, qreal baseline) {
    constexpr qreal WIDTH = 0.74;
    constexpr qreal WORD_GAP = 0.26;
    const QPainterPath first = lettering("Tavik");
    const QPainterPath second = lettering("Quiz").translated(first.boundingRect().right() + WORD_GAP, 0);
    const QRectF extent = first.boundingRect() | second.boundingRect();
    const qreal em = WIDTH / extent.width();

    const LocalFrame frame(painter, {0.5 - em * extent.center().x(), baseline}, em);
    for (const auto& [word, color] : {std::pair{first, WHITE}, std::pair{second, SUN}}) {
        painter.fillPath(word.translated(0, 0.055), darkened(INK, 0.45f));
        painter.fillPath(word, color);
    }
}

/// Beside the stage, as far as the band reaches, the valance's stripes run on straight.
void drawMasthead(QPainter& painter, qreal bottom, qreal band) {
    static constexpr std::array GLINTS{Sparkle{{0.065, 0.2}, 0.018, SUN}, Sparkle{{0.085, 0.3}, 0.01, AQUA},
                                       Sparkle{{0.93, 0.285}, 0.016, WHITE},
                                       Sparkle{{0.915, 0.175}, 0.01, LILAC}};
    for (const qreal side : {-band, 1.0}) {
        painter.fillRect(QRectF(side, 0, band, bottom - 0.045), SUN);
        painter.fillRect(QRectF(side, 0, band, bottom - 0.062), INK);
    }
    painter.fillPath(valance(1, bottom - 0.045, bottom), SUN);
    painter.fillPath(valance(1, bottom - 0.062, bottom - 0.008), INK);
    drawBunting(painter, 0.075, 0.075);
    drawSparkles(painter, GLINTS);
    drawLogo(painter, 0.125 + bottom / 2.25);
}

void drawCloud(QPainter& painter, QPointF base, qreal width) {
    const QColor color = mixed(PAPER, MIST, 0.4f);
    const LocalFrame frame(painter, base, width);
    fillRounded(painter, {-0.5, -0.26, 1, 0.26}, 0.13, color);
    fillDisc(painter, {-0.14, -0.28}, 0.22, color);
    fillDisc(painter, {0.17, -0.24}, 0.16, color);
}

/// Poles a given height on the rim of the globe, each with a flag. The cloths fly to the right, so the
/// poles stand left of centre.
void drawFlagpoles(QPainter& painter, QPointF centre, qreal pole) {
    constexpr std::array COUNTRIES{"br", "jp", "za", "se", "gr"};
    constexpr int POLES = COUNTRIES.size();
    constexpr QRectF REACH{-0.1, -1.1, 1.6, 1.3}; // With room for a flag three times as long as high.
    constexpr QPointF HOIST{0, -0.92};
    constexpr qreal FLAG_HEIGHT = 0.44;

    // In the frame of each pole that the canvas shows, where the pole has unit height and stands on the
    // origin.
    const auto atEachPole = [&](const auto& visit) {
        for (int index = 0; index < POLES; ++index) {
            const qreal degrees = -31.5 + 13.5 * index;
            const LocalFrame frame(painter, centre + polar(GLOBE_RADIUS, degrees), pole, degrees);
            if (reachesCanvas(painter, REACH))
                visit(index);
        }
    };
    // Reading and rippling the flags costs more than all else here, so they are shaped side by side.
    std::array<qreal, POLES> pixelsHigh{};
    std::vector<int> shown;
    atEachPole([&](int index) {
        const LocalFrame hoist(painter, HOIST, 1);
        pixelsHigh[index] = FLAG_HEIGHT * std::sqrt(painter.transform().determinant());
        shown.push_back(index);
    });
    std::array<FlyingFlag, POLES> flags;
    const int count = static_cast<int>(shown.size());
    shareAmongThreads(count, count, [&](int nth) {
        const int index = shown[nth];
        flags[index] = flyingFlag(decorativeFlag(COUNTRIES[index]), pixelsHigh[index]);
    });
    atEachPole([&](int index) {
        {
            const LocalFrame hoist(painter, HOIST, 1);
            drawFlyingFlag(painter, flags[index], FLAG_HEIGHT);
        }
        fillRounded(painter, {-0.02, -0.97, 0.04, 1.05}, 0.02, SLATE);
        fillDisc(painter, {0, -0.97}, 0.042, AMBER);
    });
}

/// Fits the globe and its flags between two levels: the less room, the less of the globe rises into it.
void drawWorld(QPainter& painter, qreal top, qreal bottom) {
    const qreal room = bottom - top;
    const qreal pole = std::min(0.07 + 0.22 * room, 0.21);
    const qreal horizon = top + 0.2 * room - 0.04 + pole;
    const QPointF centre(0.5, horizon + GLOBE_RADIUS);

    drawCloud(painter, {0.075, horizon - 0.68 * pole}, 0.6 * pole);
    drawCloud(painter, {0.9, horizon - 0.8 * pole}, 0.66 * pole);
    fillDisc(painter, centre, GLOBE_RADIUS + 0.06, lightened(BLUE, 0.94f));
    fillDisc(painter, centre, GLOBE_RADIUS + 0.028, lightened(BLUE, 0.85f));
    drawFlagpoles(painter, centre, pole);
    drawGlobe(painter, centre, GLOBE_RADIUS);
}

/// The stage's width within a canvas that may take in the bands beside it, and the width of a band.
struct Column {
    qreal width;
    qreal band;
};

Column columnOf(QSizeF canvas) {
    const qreal width = std::min(canvas.width(), canvas.height() * 3 / 4);
    return {width, (canvas.width() - width) / 2};
}

} // namespace

Drawing homeScene(qreal buttonsTop, qreal buttonsBottom) {
    const auto paint = [=](QPainter& painter, QSizeF size) {
        painter.fillRect(QRectF({}, size), WHITE);
        const auto [width, band] = columnOf(size);
        const LocalFrame stage(painter, {band, 0}, width);
        // The masthead ends above the buttons.
        const qreal side = band / width;
        if (reachesCanvas(painter, {-side, 0, 1 + 2 * side, buttonsTop}))
            drawMasthead(painter, buttonsTop - 0.045, side);
        drawWorld(painter, buttonsBottom, size.height() / width);
    };
    return {.paint = paint, .opaque = true, .concurrent = true};
}

Drawing celebrationScene() {
    const auto paint = [](QPainter& painter, QSizeF size) {
        painter.fillRect(QRectF({}, size), INK);
        const auto [width, band] = columnOf(size);
        const LocalFrame stage(painter, {band, 0}, width);
        drawBunting(painter, 0.04, 0.06);
    };
    return {.paint = paint, .opaque = true};
}

} // namespace tavik::art
