#include "common/view/art/Slab.h"

#include "common/view/art/Painting.h"
#include "common/view/art/Palette.h"

namespace tavik::art {

namespace {

/// Light colours turn muddy when merely darkened, so they have shades of their own.
QColor shadeOf(QColor color) {
    if (color == WHITE)
        return mixed(MIST, STEEL, 0.45f);
    if (color.lightnessF() > 0.55f)
        return darkened(mixed(color, AMBER, 0.6f), 0.14f);
    return darkened(color, 0.26f);
}

QColor inState(QColor color, ButtonState state) {
    switch (state) {
    case ButtonState::Up:
        return color;
    case ButtonState::Down:
        return mixed(color, shadeOf(color), 0.2f);
    case ButtonState::Over:
        return lightened(color, 0.15f);
    }
    Q_UNREACHABLE();
}

} // namespace

QRectF Slab::face() const {
    const qreal rise = wholePixels(lip);
    const qreal sunk = state == ButtonState::Down ? wholePixels(0.75 * rise) : 0;
    return bounds.adjusted(0, sunk, 0, sunk - rise);
}

void Slab::paint(QPainter& painter) const {
    // A white face needs an outline to stand out from paper; the body shows around it.
    const qreal rim = color == WHITE ? wholePixels(lip / 6) : 0;
    const QRectF top = face();
    const QColor shade = lightened(shadeOf(color), state == ButtonState::Over ? 0.15f : 0);
    // Without a rim the body starts lower, or it would darken the face's antialiased corners.
    const QRectF body(top.topLeft() + QPointF(0, rim > 0 ? 0 : lip), bounds.bottomRight());
    fillRounded(painter, body, radius, shade);
    fillRounded(painter, top.adjusted(rim, rim, -rim, 0), radius - rim, inState(color, state));
}

} // namespace tavik::art
