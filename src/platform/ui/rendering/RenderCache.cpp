#include "platform/ui/rendering/RenderCache.h"

#include <QGraphicsItem>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

namespace tavik {

namespace {

/// Enough for the backgrounds, masks and parts of all screens together.
constexpr qsizetype STAGEFULS_KEPT = 8;

/// Rounding up leaves no gap beside a picture that ends at the stage's edge.
int wholePixels(qreal length) {
    return qCeil(length - 0.01);
}

} // namespace

void RenderCache::setStageScale(qreal zoom, QSize stagePixels, qreal pixelRatio) {
    stageZoom = zoom;
    devicePixelRatio = pixelRatio;
    images.clear();
    images.setMaxCost(STAGEFULS_KEPT * stagePixels.width() * stagePixels.height());
}

void RenderCache::draw(QPainter& painter, const QRectF& target, const Source& source) {
    const qreal pixelsPerUnit = stageZoom * painter.device()->devicePixelRatio();
    const QSize pixels(wholePixels(target.width() * pixelsPerUnit),
                       wholePixels(target.height() * pixelsPerUnit));
    if (pixels.isEmpty())
        return;
    const QImage image = rendering(source, pixels, pixelsPerUnit);
    if (isPreparing)
        return;

    const QTransform toDevice = painter.deviceTransform();
    if (qFuzzyCompare(toDevice.m11(), pixelsPerUnit) && qFuzzyCompare(toDevice.m22(), pixelsPerUnit)) {
        const QTransform world = painter.worldTransform();
        painter.setWorldTransform(toDevice.inverted() * world);
        painter.drawImage(toDevice.map(target.topLeft()).toPoint(), image);
        painter.setWorldTransform(world);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(target.topLeft(), QSizeF(pixels) / pixelsPerUnit), image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
}

void RenderCache::prepare(QGraphicsItem& root) {
    QImage canvas(1, 1, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&canvas);
    const QStyleOptionGraphicsItem option;
    const QScopedValueRollback rendersOnly(isPreparing, true);
    const auto paintAll = [&](const auto& self, QGraphicsItem& item) -> void {
        item.paint(&painter, &option, nullptr);
        for (QGraphicsItem* child : item.childItems())
            self(self, *child);
    };
    paintAll(paintAll, root);
}

QImage RenderCache::rendering(const Source& source, QSize pixels, qreal pixelsPerUnit) {
    const Key key{source.owner, source.text, pixels};
    if (const QImage* cached = images.object(key))
        return *cached;

    QImage image(pixels, source.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (!source.opaque)
        image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        source.render(painter, pixels, pixelsPerUnit);
    }
    images.insert(key, new QImage(image), qsizetype{pixels.width()} * pixels.height());
    return image;
}

} // namespace tavik
