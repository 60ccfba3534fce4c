#include "platform/ui/rendering/RenderCache.h"

#include <QGraphicsItem>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionGraphicsItem>
#include <QThreadPool>
#include <QtMath>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <vector>

namespace tavik {

namespace {

/// Enough for the backgrounds, masks and parts of all screens together.
constexpr qsizetype STAGEFULS_KEPT = 8;

/// A rendering of fewer pixels is not worth the threads that would share it.
constexpr qsizetype BANDED_PIXELS = 256 * 256;
/// Each band repeats the outlines of the shapes that reach it, and each thread keeps memory of its own,
/// which the peak of a start feels: two halves take most of the gain. The pool's thread that registered
/// the fonts is free again by then.
constexpr int BANDS = 2;
constexpr int MOST_THREADS = 2;

/// Rounding up leaves no gap beside a picture that ends at the stage's edge.
int wholePixels(qreal length) {
    return qCeil(length - 0.01);
}

} // namespace

/// Each band is a canvas of its own over the same pixels, painted with the whole picture moved up by
/// whole pixels. Curved shapes come out exactly as in one piece; the edges of turned rectangles and
/// images are found from the band's corner, which can change a few of their pixels by a level or two.
/// Whichever thread is free takes the next band.
void RenderCache::renderInBands(QImage& image, const Source& source, qreal pixelsPerUnit) const {
    const QSize pixels = image.size();
    const bool isLarge = qsizetype{pixels.width()} * pixels.height() >= BANDED_PIXELS;
    const int bands = source.concurrent && isLarge ? std::min(BANDS, pixels.height()) : 1;
    const int threads =
        std::clamp(QThreadPool::globalInstance()->maxThreadCount(), 1, std::min(MOST_THREADS, bands));
    uchar* const bits = image.bits();
    std::atomic<int> nextBand = 0;
    const auto paintBands = [&] {
        for (int band; (band = nextBand++) < bands;) {
            const int top = pixels.height() * band / bands;
            const int bottom = pixels.height() * (band + 1) / bands;
            QImage canvas(bits + top * image.bytesPerLine(), pixels.width(), bottom - top,
                          image.bytesPerLine(), image.format());
            QPainter painter(&canvas);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            painter.translate(0, -top);
            source.render(painter, pixels, pixelsPerUnit);
        }
    };
    std::vector<std::future<void>> helpers;
    while (static_cast<int>(helpers.size()) + 1 < threads) {
        auto task = std::make_shared<std::packaged_task<void()>>(paintBands);
        if (!QThreadPool::globalInstance()->tryStart([task] { (*task)(); }))
            break; // Fewer threads share the bands.
        helpers.push_back(task->get_future());
    }
    paintBands();
    for (std::future<void>& helper : helpers)
        helper.get();
}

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
    renderInBands(image, source, pixelsPerUnit);
    images.insert(key, new QImage(image), qsizetype{pixels.width()} * pixels.height());
    return image;
}

} // namespace tavik
