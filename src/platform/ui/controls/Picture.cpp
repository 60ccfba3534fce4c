/*
 * Paints a drawing at the element's size: a flat one as a plain fill, others through the render
 * cache. Both paint and renderAhead name the drawing's address as the owner, so a rendering made
 * ahead must be given the very object that the picture will show.
 */
#include "platform/ui/controls/Picture.h"

#include "platform/ui/rendering/RenderCache.h"

namespace tavik {

void Picture::setSource(const Drawing* source) {
    // Setting the same drawing again costs no repaint.
    if (std::exchange(drawing, source) != source)
        update();
}

QRectF Picture::contentRect() const {
    // Without a drawing, the layout gets the whole element to work with.
    return drawing ? drawing->contentRect(size()) : boundingRect();
}

void Picture::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
    Element::paint(painter, option, widget);
    if (!drawing)
        return;
    if (drawing->flat) {
        RenderCache::getInstance().fill(*painter, boundingRect(), *drawing->flat);
        return;
    }
    const auto render = [this](QPainter& canvas, QSize pixels, qreal) { drawing->paint(canvas, pixels); };
    RenderCache::getInstance().draw(
        *painter, boundingRect(),
        {.owner = drawing, .opaque = drawing->opaque, .concurrent = drawing->concurrent, .render = render});
}

void Picture::renderAhead(const Drawing& drawing, QSizeF size) {
    // Paint fills a flat drawing directly, so there is nothing to render ahead.
    if (drawing.flat)
        return;
    // Only the copy of `paint` goes to the pooled threads.
    const auto render = [paint = drawing.paint](QPainter& canvas, QSize pixels, qreal) {
        paint(canvas, pixels);
    };
    RenderCache::getInstance().renderAhead(
        {.owner = &drawing, .opaque = drawing.opaque, .concurrent = drawing.concurrent, .render = render},
        size);
}

} // namespace tavik
