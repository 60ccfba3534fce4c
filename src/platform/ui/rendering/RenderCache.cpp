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

QImage imageOf(const RenderCache::Source& source, QSize pixels, qreal pixelsPerUnit) {
    QImage image(pixels, source.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (!source.opaque)
        image.fill(Qt::transparent);
    renderInBands(image, source, pixelsPerUnit);
    return image;
}

/// Whether each pixel of a premultiplied row has the given alpha.
bool isRowOf(const QImage& image, int row, uchar alpha) {
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    return std::all_of(pixels, pixels + image.width(),
                       [alpha](QRgb pixel) { return qAlpha(pixel) == alpha; });
}

/// Whether a painter maps the stage's units to the device at the cache's scale, unturned and unstretched.
bool isOnWholePixels(const QTransform& toDevice, qreal pixelsPerUnit) {
    return qFuzzyCompare(toDevice.m11(), pixelsPerUnit) && qFuzzyCompare(toDevice.m22(), pixelsPerUnit);
}

/// Draws rows of an image from the given point, blended onto what lies under them.
void drawRows(QPainter& painter, QPoint topLeft, const QImage& image, int first, int end) {
    if (first < end)
        painter.drawImage(topLeft + QPoint(0, first), image, QRect(0, first, image.width(), end - first));
}

} // namespace

RenderCache::Rendering::Rendering(QImage rendered) : image(std::move(rendered)), endRow(image.height()) {
    if (!image.hasAlphaChannel()) {
        endOpaqueRow = endRow;
        return;
    }
    while (firstRow < endRow && isRowOf(image, firstRow, 0))
        ++firstRow;
    while (endRow > firstRow && isRowOf(image, endRow - 1, 0))
        --endRow;
    // The longest run of opaque rows: a panel's body between its rounded ends, or a flag's field.
    for (int row = firstRow; row < endRow;) {
        int end = row;
        while (end < endRow && isRowOf(image, end, 255))
            ++end;
        if (end - row > endOpaqueRow - firstOpaqueRow)
            std::tie(firstOpaqueRow, endOpaqueRow) = std::pair(row, end);
        row = end + 1;
    }
}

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
    if (isPreparing && skipsRenderingsAhead && isRenderingAhead({source.owner, source.text, pixels}))
        return;
    const Rendering shown = rendering(source, pixels, pixelsPerUnit);
    const QImage& image = shown.image;
    if (isPreparing)
        return;

    const QTransform toDevice = painter.deviceTransform();
    if (isOnWholePixels(toDevice, pixelsPerUnit)) {
        const QTransform world = painter.worldTransform();
        painter.setWorldTransform(toDevice.inverted() * world);
        const QPoint topLeft = toDevice.map(target.topLeft()).toPoint();
        // In the usual mode an empty row leaves what lies under it alone, and at full opacity an opaque row
        // shows the same copied as blended. In a fade, Qt rounds a copy differently by a level.
        const bool isUsualMode = painter.compositionMode() == QPainter::CompositionMode_SourceOver;
        const bool mayCopy = isUsualMode && painter.opacity() == 1;
        const int first = isUsualMode ? shown.firstRow : 0;
        const int end = isUsualMode ? shown.endRow : image.height();
        if (mayCopy && shown.firstOpaqueRow < shown.endOpaqueRow) {
            drawRows(painter, topLeft, image, first, shown.firstOpaqueRow);
            const int rows = shown.endOpaqueRow - shown.firstOpaqueRow;
            const QImage opaque(image.constScanLine(shown.firstOpaqueRow), image.width(), rows,
                                image.bytesPerLine(), QImage::Format_RGB32);
            painter.drawImage(topLeft + QPoint(0, shown.firstOpaqueRow), opaque);
            drawRows(painter, topLeft, image, shown.endOpaqueRow, end);
        } else {
            drawRows(painter, topLeft, image, first, end);
        }
        painter.setWorldTransform(world);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(target.topLeft(), QSizeF(pixels) / pixelsPerUnit), image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
}

void RenderCache::fill(QPainter& painter, const QRectF& target, QColor color) const {
    const qreal pixelsPerUnit = stageZoom * painter.device()->devicePixelRatio();
    const QSize pixels = wholePixels(target.size(), pixelsPerUnit);
    if (pixels.isEmpty() || isPreparing)
        return;
    const QTransform toDevice = painter.deviceTransform();
    if (isOnWholePixels(toDevice, pixelsPerUnit)) {
        const QTransform world = painter.worldTransform();
        painter.setWorldTransform(toDevice.inverted() * world);
        painter.fillRect(QRect(toDevice.map(target.topLeft()).toPoint(), pixels), color);
        painter.setWorldTransform(world);
    } else {
        painter.fillRect(QRectF(target.topLeft(), QSizeF(pixels) / pixelsPerUnit), color);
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

void RenderCache::prepareMeanwhile(QGraphicsItem& root) {
    const QScopedValueRollback skips(skipsRenderingsAhead, true);
    prepare(root);
}

bool RenderCache::isRenderingAhead(const Key& key) const {
    const auto ahead = renderingsAhead.constFind(key);
    return ahead != renderingsAhead.cend() &&
           ahead->wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void RenderCache::renderAhead(Source source, QSizeF size) {
    Q_ASSERT(source.concurrent);
    const qreal pixelsPerUnit = stageZoom * devicePixelRatio;
    const QSize pixels = wholePixels(size, pixelsPerUnit);
    const Key key{source.owner, source.text, pixels};
    if (pixels.isEmpty() || images.contains(key) || renderingsAhead.contains(key))
        return;
    auto task = std::make_shared<std::packaged_task<Rendering()>>(
        [source = std::move(source), pixels, pixelsPerUnit] {
            return Rendering(imageOf(source, pixels, pixelsPerUnit));
        });
    renderingsAhead.insert(key, task->get_future().share());
    QThreadPool::globalInstance()->start([task] { (*task)(); });
}

RenderCache::Rendering RenderCache::rendering(const Source& source, QSize pixels, qreal pixelsPerUnit) {
    const Key key{source.owner, source.text, pixels};
    if (const Rendering* cached = images.object(key))
        return *cached;

    const auto ahead = renderingsAhead.constFind(key);
    const Rendering rendered =
        ahead != renderingsAhead.cend() ? ahead->get() : Rendering(imageOf(source, pixels, pixelsPerUnit));
    renderingsAhead.remove(key);
    images.insert(key, new Rendering(rendered), qsizetype{pixels.width()} * pixels.height());
    return rendered;
}

/// A rendering still under way uses the pool's threads and the fonts.
void RenderCache::finishRenderingAhead() {
    for (const std::shared_future<Rendering>& rendering : std::as_const(renderingsAhead))
        rendering.wait();
    renderingsAhead.clear();
}

} // namespace tavik
