#pragma once

#include "platform/runtime/OnePerRun.h"

#include <QCache>
#include <QImage>
#include <QString>

#include <functional>
#include <future>

class QGraphicsItem;
class QPainter;

namespace tavik {

/// Renders pictures and texts once, at the device's pixel size, and from then on only copies pixels.
class RenderCache : public OnePerRun<RenderCache> {
public:
    ~RenderCache();

    /// Sources with the same owner and text must render alike.
    struct Source {
        const void* owner = nullptr;
        QString text;
        bool opaque = false;
        /// `render` may run on several threads at once; see Drawing.
        bool concurrent = false;
        std::function<void(QPainter&, QSize pixels, qreal pixelsPerUnit)> render;
    };

    /// Says how much the stage is magnified, how many pixels it covers, which bounds the cache, and how
    /// many of those pixels make one of the window's.
    void setStageScale(qreal zoom, QSize stagePixels, qreal pixelRatio);

    /// Lands on whole pixels, unless an animation is scaling the item.
    void draw(QPainter& painter, const QRectF& target, const Source& source);

    /// Fills the pixels that `draw` would cover with one opaque colour.
    void fill(QPainter& painter, const QRectF& target, QColor color) const;

    /// Renders what an item and those under it show, whether they are visible yet or not, so that
    /// showing them later only copies pixels.
    void prepare(QGraphicsItem& root);

    /// Renders as `prepare` does all but what is still being rendered ahead, so that waiting for that is
    /// spent on the rest.
    void prepareMeanwhile(QGraphicsItem& root);

    /// Starts rendering a `concurrent` source at a size in stage units on pooled threads, while this
    /// thread goes on; the first `draw` of it at that size waits for the rendering if it must. The source
    /// must need nothing that the cache may outlive.
    void renderAhead(Source source, QSizeF size);

private:
    struct Key {
        const void* owner;
        QString text;
        QSize pixels;

        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed) {
            return qHashMulti(seed, key.owner, key.text, key.pixels.width(), key.pixels.height());
        }
    };

    /// A rendering, and the rows of it that need no blending: the rows at its top and bottom that show
    /// nothing are left out, and the longest run of rows in which every pixel hides what lies under it is
    /// copied.
    struct Rendering {
        explicit Rendering(QImage image);

        QImage image;
        int firstRow = 0;
        int endRow = 0;
        int firstOpaqueRow = 0;
        int endOpaqueRow = 0;
    };

    Rendering rendering(const Source& source, QSize pixels, qreal pixelsPerUnit);
    bool isRenderingAhead(const Key& key) const;
    void finishRenderingAhead();

    QCache<Key, Rendering> images;
    QHash<Key, std::shared_future<Rendering>> renderingsAhead;
    qreal stageZoom = 1;
    qreal devicePixelRatio = 1;
    bool isPreparing = false;
    bool skipsRenderingsAhead = false;
};

} // namespace tavik
