#pragma once

#include "platform/ui/controls/Group.h"
#include "platform/ui/controls/Scroller.h"

#include <vector>

namespace tavik {

/// A scrolling list or grid with one renderer for each row.
class List : public Scroller {
    Q_OBJECT

public:
    List(const QRectF& geometry, const Layout& layout)
        : Scroller(geometry), dataGroup(content().add<Group>("dataGroup", layout)) {}

    /// Replaces all rows. A renderer is an element made from its row.
    template <class Renderer, class Row>
    void setRows(const std::vector<Row>& rows) {
        dataGroup.dismissElements();
        for (int index = 0; const Row& row : rows) {
            Element& renderer = dataGroup.add<Renderer>("row", row);
            renderer.onTap([this, index] { emit selected(index); });
            ++index;
        }
        dataGroup.arrange();
    }

signals:
    void selected(int index);

private:
    Group& dataGroup;
};

} // namespace tavik
