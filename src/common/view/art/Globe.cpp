#include "common/view/art/Globe.h"

#include "common/view/art/Painting.h"
#include "common/view/art/Palette.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace tavik::art {

namespace {

constexpr QColor GRASS{0x7C, 0xCB, 0x8A};

struct Place {
    qreal longitude;
    qreal latitude;
};

// Coasts, loosely: each point pulls a smooth curve towards itself.
// clang-format off
constexpr Place AMERICAS[]{
    {-150, 72}, {-122, 70}, {-104, 68}, {-88, 71}, {-84, 66}, {-96, 61}, {-90, 56}, {-80, 51}, {-78, 57},
    {-77, 64}, {-66, 60}, {-54, 52}, {-64, 49}, {-62, 45}, {-72, 42}, {-76, 35}, {-82, 31}, {-78, 24},
    {-83, 26}, {-85, 31}, {-97, 29}, {-96, 18}, {-86, 23}, {-88, 16}, {-82, 16}, {-81, 9}, {-73, 13},
    {-61, 11}, {-52, 5}, {-49, -1}, {-33, -5}, {-39, -15}, {-42, -28}, {-70, -30}, {-71, -18}, {-82, -5},
    {-77, 5}, {-85, 8}, {-92, 14}, {-105, 18}, {-110, 27}, {-124, 38}, {-125, 50}, {-150, 55}};
constexpr Place EURASIA[]{
    {-10, 36}, {-9, 44}, {0, 43}, {-4, 49}, {4, 50}, {8, 54}, {9, 58}, {12, 53}, {22, 55}, {26, 60},
    {21, 61}, {25, 67}, {17, 62}, {16, 55}, {10, 60}, {3, 58}, {8, 65}, {24, 73}, {42, 67}, {62, 70},
    {85, 62}, {90, 50}, {90, 36}, {88, 23}, {80, 15}, {78, 5}, {72, 20}, {65, 26}, {56, 27}, {48, 31}, {52, 23},
    {61, 23}, {53, 15}, {44, 12}, {40, 21}, {34, 30}, {37, 37}, {27, 36}, {26, 42}, {22, 35}, {19, 42},
    {12, 46}, {18, 40}, {15, 37}, {9, 45}, {2, 42}, {-1, 36}};
constexpr Place AFRICA[]{
    {-7, 35}, {2, 35}, {11, 37}, {11, 32}, {19, 29}, {22, 33}, {32, 30}, {36, 20}, {42, 9}, {53, 12},
    {46, 1}, {38, -5}, {41, -16}, {32, -30}, {15, -30}, {12, -16}, {14, -8}, {8, -1}, {9, 6}, {-1, 5},
    {-10, 4}, {-18, 13}, {-16, 24}, {-10, 29}};
constexpr Place GREENLAND[]{{-66, 77}, {-44, 80}, {-18, 79}, {-22, 70}, {-38, 66}, {-44, 57}, {-54, 65}, {-54, 73}};
constexpr Place ICELAND[]{{-26, 66}, {-14, 67}, {-14, 63}, {-23, 62}};
constexpr Place BRITAIN[]{{-8, 59}, {-3, 60}, {-2, 55}, {2, 52}, {-8, 50}, {-5, 54}};
constexpr Place IRELAND[]{{-13, 55}, {-8, 56}, {-8, 52}, {-13, 51}};
constexpr Place ANTILLES[]{{-83, 23}, {-77, 23}, {-66, 19}, {-70, 17}, {-78, 20}};
// clang-format on

struct Land {
    std::span<const Place> coast;
    QColor color = GRASS;
};

constexpr Land LANDS[]{{AMERICAS}, {EURASIA}, {AFRICA},  {GREENLAND, PAPER},
                       {ICELAND},  {BRITAIN}, {IRELAND}, {ANTILLES}};

/// Flatter than a true view, which would squeeze the north, the only part in sight, to a sliver.
QPointF projected(Place place) {
    const qreal narrowing = std::cos(qDegreesToRadians(0.8 * place.latitude));
    const QPointF point(0.0108 * (place.longitude + 27) * narrowing, -0.33 - 0.008 * place.latitude);
    // Land beyond the horizon is pulled inside it, which is far cheaper than clipping.
    return point * std::min(1.0, 0.985 / std::hypot(point.x(), point.y()));
}

QPainterPath coast(std::span<const Place> places) {
    QPainterPath path((projected(places.back()) + projected(places.front())) / 2);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const QPointF here = projected(places[i]);
        path.quadTo(here, (here + projected(places[(i + 1) % places.size()])) / 2);
    }
    return path;
}

} // namespace

void drawGlobe(QPainter& painter, QPointF centre, qreal radius) {
    const LocalFrame frame(painter, centre, radius);
    fillDisc(painter, {}, 1, BLUE);
    // Each coast is flattened once, at the canvas's scale, for its shadow and for the land itself. Filled
    // as curves, it would be flattened again for every fill, and much more finely than a coast needs.
    const QTransform toCanvas = painter.deviceTransform();
    const QPointF drop = toCanvas.map(QPointF(0, 0.012)) - toCanvas.map(QPointF());
    painter.setWorldTransform(toCanvas.inverted() * painter.worldTransform());
    painter.setPen(Qt::NoPen);
    for (const auto& [places, color] : LANDS) {
        const QPolygonF outline = coast(places).toFillPolygon(toCanvas);
        painter.setBrush(darkened(BLUE, 0.22f));
        painter.drawPolygon(outline.translated(drop));
        painter.setBrush(color);
        painter.drawPolygon(outline);
    }
}

} // namespace tavik::art
