#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

/// Small pictures that turn up in more than one drawing.
namespace tavik::art {

enum class Bulb { Lit, Unlit };
enum class Padlock { Shut, Open };

void drawBulb(QPainter& painter, QPointF centre, qreal height, Bulb bulb);
void drawPadlock(QPainter& painter, QPointF centre, qreal height, QColor metal, QColor keyhole,
                 Padlock padlock);
void drawStar(QPainter& painter, QPointF centre, qreal width, QColor color);

} // namespace tavik::art
