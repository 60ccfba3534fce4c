#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QList>

#include <concepts>
#include <functional>
#include <utility>

namespace tavik {

/// A rectangular part of the display. It owns its children, and draws them in the order they were added.
class Element : public QGraphicsObject {
    Q_OBJECT

public:
    enum class PointerState { Away, Over, Down };
    /// One type for every kind of element, so that qgraphicsitem_cast<Element*> finds them all.
    enum { Type = UserType + 1 };

    explicit Element(const QRectF& geometry = {});

    int type() const final { return Type; }

    template <class T, class... Args>
    T& add(const char* name, Args&&... arguments) {
        auto* child = new T(std::forward<Args>(arguments)...);
        child->setObjectName(name);
        child->setParentItem(this);
        return *child;
    }

    /// From bottom to top, without those that were dismissed.
    QList<Element*> elements() const;
    /// Those of elements() that are of that kind.
    template <std::derived_from<Element> T>
    QList<T*> elements() const {
        QList<T*> ofKind;
        for (Element* element : elements()) {
            if (auto* each = qobject_cast<T*>(element))
                ofKind.append(each);
        }
        return ofKind;
    }

    /// Leaves the display at once and is deleted from the event loop, so it may be called from the
    /// element's own handlers.
    void dismiss();
    void dismissElements();

    QSizeF size() const { return extent; }
    qreal width() const { return extent.width(); }
    qreal height() const { return extent.height(); }
    QRectF geometry() const { return {pos(), extent}; }
    void setSize(QSizeF size);
    void setGeometry(const QRectF& geometry);
    void centreHorizontally();
    void setBackground(const QColor& color);

    // Scale and depth act about the centre. A positive depth lies farther from the viewer.
    qreal scaleX() const { return stretch.width(); }
    qreal scaleY() const { return stretch.height(); }
    qreal depth() const { return distance; }
    void setScaleX(qreal scale);
    void setScaleY(qreal scale);
    void setDepth(qreal depth);

    /// An element that takes input keeps it from whatever lies beneath.
    void setTakesInput(bool takes) { takesInput = takes; }
    void onTap(std::function<void()> handler);
    /// The topmost element at that point of the stage that takes input and can be seen, this one included.
    Element* inputTargetAt(QPointF stagePoint);
    virtual void setPointerState(PointerState) {}

    QRectF boundingRect() const override { return {{}, extent}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

signals:
    void pressed();
    void tapped();

protected:
    virtual void onResized() {}

private:
    void updateTransform();

    QSizeF extent;
    QSizeF stretch{1, 1};
    qreal distance = 0;
    QColor background;
    bool takesInput = false;
    bool isDismissed = false;
};

} // namespace tavik
