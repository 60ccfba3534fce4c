#include "common/view/art/Flags.h"

#include "common/view/art/Painting.h"
#include "common/view/art/Palette.h"

#include <QImageReader>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavik::art {

namespace {

/// How far a flying flag swings, in flag heights.
constexpr qreal RIPPLE = 0.07;

QImage blankImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

/// The picture's shape in one colour, grown on every side. Not every flag is a rectangle.
QImage silhouette(const QImage& picture, int growth) {
    QImage shape = blankImage(picture.size() + 2 * QSize(growth, growth));
    QPainter painter(&shape);
    for (const int x : {0, 2 * growth})
        for (const int y : {0, 2 * growth})
            painter.drawImage(x, y, picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shape.rect(), STEEL);
    return shape;
}

/// The colour between two rows of a premultiplied image; clear above and below it.
QRgb sampleColumn(const QImage& image, int x, qreal y) {
    const auto at = [&](int row) -> QRgb {
        return row >= 0 && row < image.height() ? reinterpret_cast<const QRgb*>(image.constScanLine(row))[x]
                                                : 0;
    };
    const int row = qFloor(y);
    const QRgb above = at(row);
    const QRgb below = at(row + 1);
    const auto blend = [&](int (*channel)(QRgb)) {
        return qRound(std::lerp(channel(above), channel(below), y - row));
    };
    return above == below ? above : qRgba(blend(qRed), blend(qGreen), blend(qBlue), blend(qAlpha));
}

/// Shifts each column of the cloth along a wave, and shades the side that turns from the light.
QImage rippled(const QImage& cloth) {
    const qreal swing = RIPPLE * cloth.height();
    QImage result = blankImage(cloth.size() + QSize(0, qCeil(2 * swing)));
    for (int x = 0; x < result.width(); ++x) {
        const qreal drop = swing * (1 - std::sin(2 * std::numbers::pi * x / result.width()));
        for (int y = 0; y < result.height(); ++y)
            reinterpret_cast<QRgb*>(result.scanLine(y))[x] = sampleColumn(cloth, x, y - drop);
    }
    QLinearGradient fold(0, 0, result.width(), 0);
    fold.setStops({{0.15, faded(INK, 0)}, {0.5, faded(INK, 0.13f)}, {0.85, faded(INK, 0)}});
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(result.rect(), fold);
    return result;
}

/// Without the format's probing, only the built-in reader is asked.
struct PngReader : QImageReader {
    explicit PngReader(const QString& file) : QImageReader(file, "png") { setAutoDetectImageFormat(false); }
};

} // namespace

QImage pngImage(const QString& file) {
    return PngReader(file).read();
}

QSize pngSize(const QString& file) {
    return PngReader(file).size();
}

QImage decorativeFlag(const char* countryCode) {
    return pngImage(QString(":/flags/%1.png").arg(countryCode));
}

QRect flagBounds(QSize proportions, const QRectF& room) {
    const QSize size = QSizeF(proportions).scaled(room.size(), Qt::KeepAspectRatio).toSize();
    return {(room.center() - centreOf(size)).toPoint(), size};
}

void drawFlag(QPainter& painter, const QImage& picture, const QRect& bounds) {
    const int hairline = static_cast<int>(wholePixels(bounds.width() / 300.0));
    const QRect field = bounds.adjusted(hairline, hairline, -hairline, -hairline);
    if (picture.isNull() || field.isEmpty())
        return;
    // Many flags are paletted, and Qt would dither those back to a coarse palette after scaling.
    const QImage scaled = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                              .scaled(field.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(bounds.topLeft(), silhouette(scaled, hairline));
    painter.drawImage(field.topLeft(), scaled);
}

FlyingFlag flyingFlag(const QImage& picture, qreal pixelsHigh) {
    const QSize size = picture.size() * (pixelsHigh / std::max(1, picture.height()));
    if (size.isEmpty())
        return {};
    QImage cloth = blankImage(size);
    {
        QPainter clothPainter(&cloth);
        drawFlag(clothPainter, picture, cloth.rect());
    }
    return {rippled(cloth), static_cast<qreal>(size.height())};
}

void drawFlyingFlag(QPainter& painter, const FlyingFlag& flag, qreal height) {
    if (flag.cloth.isNull())
        return;
    const LocalFrame frame(painter, {0, -RIPPLE * height}, height / flag.pixelsHigh);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPointF(), flag.cloth);
}

} // namespace tavik::art
