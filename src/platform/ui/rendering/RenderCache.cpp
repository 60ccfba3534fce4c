#include "platform/ui/rendering/RenderCache.h"

#include "platform/runtime/Shared.h"

#include <QGraphicsItem>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionGraphicsItem>
#include <QThreadPool>
#include <QtMath>

#include <algorithm>
#include <future>
#include <memory>

namespace tavik {

namespace {

/// Enough for the backgrounds, masks and parts of all screens together.
constexpr qsizetype STAGEFULS_KEPT = 8;

/// A rendering of fewer pixels is not worth the threads that would share it.
constexpr qsizetype BANDED_PIXELS = 256 * 256;
/// Each band repeats the outlines of the shapes that reach it, and each thread keeps memory of its own,
/// which the peak of a start feels: two halves take most of the gain.
constexpr int BANDS = 2;
constexpr int MOST_THREADS = 2;

/// Rounding up leaves no gap beside a picture that ends at the stage's edge.
int wholePixels(qreal length) {
    return qCeil(length - 0.01);
}

QSize wholePixels(QSizeF size, qreal pixelsPerUnit) {
    return {wholePixels(size.width() * pixelsPerUnit), wholePixels(size.height() * pixelsPerUnit)};
}

/// Each band is a canvas of its own over the same pixels, painted with the whole picture moved up by
/// whole pixels. Curved shapes come out exactly as in one piece; the edges of turned rectangles and
/// images are found from the band's corner, which can change a few of their pixels by a level or two.
void renderInBands(QImage& image, const RenderCache::Source& source, qreal pixelsPerUnit) {
    const QSize pixels = image.size();
    const bool isLarge = qsizetype{pixels.width()} * pixels.height() >= BANDED_PIXELS;
    const int bands = source.concurrent && isLarge ? std::min(BANDS, pixels.height()) : 1;
    uchar* const bits = image.bits();
    shareAmongThreads(bands, MOST_THREADS, [&](int band) {
        const int top = pixels.height() * band / bands;
        const int bottom = pixels.height() * (band + 1) / bands;
        QImage canvas(bits + top * image.bytesPerLine(), pixels.width(), bottom - top, image.bytesPerLine(),
                      image.format());
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.translate(0, -top);
        source.render(painter, pixels, pixelsPerUnit);
    });
}

QImage renderingOf(const RenderCache::Source& source, QSize pixels, qreal pixelsPerUnit) {
    QImage image(pixels, source.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (!source.opaque)
        image.fill(Qt::transparent);
    renderInBands(image, source, pixelsPerUnit);
    return image;
}

} // namespace

RenderCache::~RenderCache() {
    finishRenderingAhead();
}

void RenderCache::setStageScale(qreal zoom, QSize stagePixels, qreal pixelRatio) {
    const qsizetype cost = STAGEFULS_KEPT * stagePixels.width() * stagePixels.height();
    if (zoom == stageZoom && pixelRatio == devicePixelRatio && cost == images.maxCost())
        return;
    finishRenderingAhead();
    stageZoom = zoom;
    devicePixelRatio = pixelRatio;
    images.clear();
    images.setMaxCost(cost);
}

void RenderCache::draw(QPainter& painter, const QRectF& target, const Source& source) {
    const qreal pixelsPerUnit = stageZoom * painter.device()->devicePixelRatio();
    const QSize pixels = wholePixels(target.size(), pixelsPerUnit);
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

void RenderCache::renderAhead(Source source, QSizeF size) {
    Q_ASSERT(source.concurrent);
    const qreal pixelsPerUnit = stageZoom * devicePixelRatio;
    const QSize pixels = wholePixels(size, pixelsPerUnit);
    const Key key{source.owner, source.text, pixels};
    if (pixels.isEmpty() || images.contains(key) || renderingsAhead.contains(key))
        return;
    auto task =
        std::make_shared<std::packaged_task<QImage()>>([source = std::move(source), pixels, pixelsPerUnit] {
            return renderingOf(source, pixels, pixelsPerUnit);
        });
    renderingsAhead.insert(key, task->get_future().share());
    QThreadPool::globalInstance()->start([task] { (*task)(); });
}

QImage RenderCache::rendering(const Source& source, QSize pixels, qreal pixelsPerUnit) {
    const Key key{source.owner, source.text, pixels};
    if (const QImage* cached = images.object(key))
        return *cached;

    const auto ahead = renderingsAhead.constFind(key);
    const QImage image =
        ahead != renderingsAhead.cend() ? ahead->get() : renderingOf(source, pixels, pixelsPerUnit);
    renderingsAhead.remove(key);
    images.insert(key, new QImage(image), qsizetype{pixels.width()} * pixels.height());
    return image;
}

/// A rendering still under way uses the pool's threads and the fonts.
void RenderCache::finishRenderingAhead() {
    for (const std::shared_future<QImage>& rendering : std::as_const(renderingsAhead))
        rendering.wait();
    renderingsAhead.clear();
}

} // namespace tavik
