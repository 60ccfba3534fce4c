#pragma once

#include <QPointF>

class QPainter;

namespace tavik::art {

/// Draws the Earth, facing the Atlantic. Only the upper half is mapped; the rest lies off the screen.
void drawGlobe(QPainter& painter, QPointF centre, qreal radius);

} // namespace tavik::art
