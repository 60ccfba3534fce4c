/*
 * Places the children row by row and then takes the size they fill. Inner groups are arranged
 * first, as their sizes go into the measure of the rows around them.
 */
#include "platform/ui/controls/Group.h"

namespace tavik {

void Group::arrange() {
    const QList<Element*> children = elements();
    for (Element* child : children) {
        if (auto* group = qobject_cast<Group*>(child))
            group->arrange();
    }

    QSizeF used(0, layout.padding.top());
    // The last row may be short, as mid stops at the end of the list; the default number of
    // columns puts all in one row.
    for (qsizetype first = 0; first < children.size(); first += layout.columns) {
        const QList<Element*> row = children.mid(first, layout.columns);
        const QSizeF rowSize = measureRow(row);
        // A row without height adds no gap either.
        if (first > 0 && rowSize.height() > 0)
            used.rheight() += layout.verticalGap;

        qreal x = layout.centredIn ? (*layout.centredIn - rowSize.width()) / 2 : layout.padding.left();
        for (Element* element : row) {
            element->setPos(x, used.height());
            x += roomOf(*element).width() + layout.horizontalGap;
        }
        used = {std::max(used.width(), rowSize.width()), used.height() + rowSize.height()};
    }
    setSize({layout.centredIn.value_or(layout.padding.left() + used.width() + layout.padding.right()),
             used.height() + layout.padding.bottom()});
}

QSizeF Group::measureRow(const QList<Element*>& row) const {
    // Starts one gap short, since the loop adds a gap before each element: three of width 10 with
    // a gap of 2 give -2 + 36 = 34.
    QSizeF total(-layout.horizontalGap, 0);
    for (const Element* element : row) {
        const QSizeF room = roomOf(*element);
        total = {total.width() + layout.horizontalGap + room.width(),
                 std::max(total.height(), room.height())};
    }
    return total;
}

} // namespace tavik
