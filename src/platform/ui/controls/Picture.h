#pragma once

#include "platform/ui/Element.h"
#include "platform/ui/rendering/Drawing.h"

namespace tavik {

/// Shows a drawing at the element's size; without one it shows nothing.
class Picture : public Element {
    Q_OBJECT

public:
    Picture(const Drawing* source, const QRectF& geometry) : Element(geometry), drawing(source) {}

    const Drawing* source() const { return drawing; }
    void setSource(const Drawing* source);
    QRectF contentRect() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    /// Starts rendering a `concurrent` drawing for a picture of the given size that is yet to be made.
    static void renderAhead(const Drawing& drawing, QSizeF size);

private:
    const Drawing* drawing;
};

} // namespace tavik
