#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace tavik::art {

enum class ButtonState { Up, Down, Over };

/// A rounded face on a darker lip: the body of every button and card. Lengths are in device pixels.
struct Slab {
    QRectF bounds;
    QColor color;
    qreal radius;
    qreal lip;
    ButtonState state = ButtonState::Up;

    QRectF face() const;
    void paint(QPainter& painter) const;
};

} // namespace tavik::art
