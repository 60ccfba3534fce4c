#pragma once

#include "platform/ui/Element.h"

#include <QMarginsF>

#include <limits>
#include <optional>

namespace tavik {

/// Rows of elements, filled from the left. One long row, a column and a grid are all cases of it.
struct Layout {
    int columns = std::numeric_limits<int>::max();
    qreal horizontalGap = 0;
    qreal verticalGap = 0;
    QMarginsF padding;
    /// The room that every element gets. Unset: its own size.
    std::optional<QSizeF> cell;
    /// Makes the group this wide and centres each row in it.
    std::optional<qreal> centredIn;
};

/// Places its elements by a layout and takes the size they need. A hidden element keeps its place.
class Group : public Element {
    Q_OBJECT

public:
    explicit Group(const Layout& layout) : layout(layout) {}

    /// To be called once the elements are in; it arranges the groups among them first.
    void arrange();

private:
    QSizeF roomOf(const Element& element) const { return layout.cell.value_or(element.size()); }
    QSizeF measureRow(const QList<Element*>& row) const;

    Layout layout;
};

} // namespace tavik
