#pragma once

#include <QImage>

class QPainter;

namespace tavik::art {

/// Reads one of the game's own PNG files. The image plugins are not asked: each would be loaded to say
/// that it cannot read a PNG.
QImage pngImage(const QString& file);

/// The proportions of one of the game's own PNG files, read from its header.
QSize pngSize(const QString& file);

/// One of the flags listed in assets/art/flags.txt, which the interface itself shows.
QImage decorativeFlag(const char* countryCode);

/// The largest whole-pixel rectangle of a flag's proportions, centred in the room.
QRect flagBounds(QSize proportions, const QRectF& room);

/// Draws a flag inside a hairline that follows its outline, so that white fields show.
void drawFlag(QPainter& painter, const QImage& picture, const QRect& bounds);

/// A flag rippling in the wind, shaped for one height on the canvas.
struct FlyingFlag {
    QImage cloth;
    qreal pixelsHigh = 0;
};

/// Shapes a flag to fly a number of pixels high. Any thread may ask.
FlyingFlag flyingFlag(const QImage& picture, qreal pixelsHigh);

/// Draws a flying flag the given height, with the top of its hoist at the origin.
void drawFlyingFlag(QPainter& painter, const FlyingFlag& flag, qreal height);

} // namespace tavik::art
