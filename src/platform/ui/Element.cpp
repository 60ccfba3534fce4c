/*
 * Gives rectangular scene items their child handling, geometry, scaling about the centre and
 * search for the target of a tap. Scale and depth are stored apart and merged into one transform
 * by updateTransform. Dismissed children stay in the scene until the event loop deletes them, so
 * the methods here reach children through elements(), which leaves them out.
 */
#include "platform/ui/Element.h"

#include <QPainter>

namespace tavik {

namespace {

/// How far the viewer is from the stage, in units of depth.
constexpr qreal FOCAL_LENGTH = 500;

} // namespace

Element::Element(const QRectF& geometry) : extent(geometry.size()) {
    setPos(geometry.topLeft());
}

QList<Element*> Element::elements() const {
    QList<Element*> children;
    for (QGraphicsItem* item : childItems()) {
        if (auto* child = qgraphicsitem_cast<Element*>(item); child && !child->isDismissed)
            children.append(child);
    }
    return children;
}

void Element::dismiss() {
    isDismissed = true;
    hide();
    deleteLater();
}

void Element::dismissElements() {
    for (Element* child : elements())
        child->dismiss();
}

void Element::setSize(QSizeF size) {
    if (size == extent)
        return;
    // Qt must hear of the change while boundingRect() still gives the old size, or its index of
    // the scene goes stale.
    prepareGeometryChange();
    extent = size;
    onResized();
}

void Element::setGeometry(const QRectF& geometry) {
    setPos(geometry.topLeft());
    setSize(geometry.size());
}

void Element::centreHorizontally() {
    if (const auto* parent = qgraphicsitem_cast<const Element*>(parentItem()))
        setX((parent->width() - width()) / 2);
}

void Element::setBackground(const QColor& color) {
    background = color;
    update();
}

void Element::setScaleX(qreal scale) {
    stretch.setWidth(scale);
    updateTransform();
}

void Element::setScaleY(qreal scale) {
    stretch.setHeight(scale);
    updateTransform();
}

void Element::setDepth(qreal depth) {
    distance = depth;
    updateTransform();
}

void Element::updateTransform() {
    // Depth shrinks by perspective: 0 gives a factor of 1, 500 gives 500 / 1000 = 0.5, and -250
    // gives 2. It must stay above -500, where the divisor reaches zero.
    const QSizeF scale = stretch * (FOCAL_LENGTH / (FOCAL_LENGTH + distance));
    setTransform(QTransform()
                     .translate(width() / 2, height() / 2)
                     .scale(scale.width(), scale.height())
                     .translate(-width() / 2, -height() / 2));
}

void Element::onTap(std::function<void()> handler) {
    // Without this, inputTargetAt would pass over the element and look beneath it.
    setTakesInput(true);
    connect(this, &Element::tapped, this, std::move(handler));
}

Element* Element::inputTargetAt(QPointF stagePoint) {
    if (!isVisible() || !isEnabled() || opacity() <= 0)
        return nullptr;
    const bool isInside = Element::boundingRect().contains(mapFromScene(stagePoint));
    // Children may reach beyond their parent, so a miss ends the search here only if the parent
    // clips them.
    if (!isInside && flags().testFlag(ItemClipsChildrenToShape))
        return nullptr;
    const QList<Element*> children = elements();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Element* target = (*child)->inputTargetAt(stagePoint))
            return target;
    }
    return isInside && takesInput ? this : nullptr;
}

void Element::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (background.isValid())
        painter->fillRect(Element::boundingRect(), background);
}

} // namespace tavik
