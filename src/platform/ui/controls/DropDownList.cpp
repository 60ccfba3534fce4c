#include "platform/ui/controls/DropDownList.h"

#include "platform/ui/Stage.h"
#include "platform/ui/controls/Group.h"
#include "platform/ui/controls/Scroller.h"

#include <algorithm>

namespace tavik {

namespace {

/// Covers the stage and its bands, so that a tap beside the list closes it, as the back key does.
class ListPopUp : public PopUp {
public:
    explicit ListPopUp(const QRectF& area) : PopUp(area) {
        onTap([this] { close(); });
    }

    bool handleKey(int key) override {
        if (key == Qt::Key_Back)
            close();
        return true;
    }
};

} // namespace

DropDownList::DropDownList(const Look& skinClass, SoundEffect mouseDownEffect, const QString& prompt,
                           QStringList labels, RowMaker makeRow)
    : Button(skinClass.closed, mouseDownEffect, prompt),
      listLook(skinClass),
      labels(std::move(labels)),
      makeRow(std::move(makeRow)) {
    onTap([this] { openList(); });
}

DropDownList::~DropDownList() {
    if (popUp)
        popUp->dismiss();
}

void DropDownList::openList() {
    const QRectF area = Stage::getInstance().areaWithBands();
    popUp = &createPopUp<ListPopUp>(area);
    popUp->setBackground(listLook.shade);
    auto& dropDown = popUp->add<Picture>("dropDown", listLook.panel, QRectF());
    const qreal padding = listLook.panelPadding;
    auto& dataGroup =
        dropDown.add<Group>("dataGroup", Layout{.columns = 1, .padding = {0, padding, 0, padding}});
    for (int index = 0; index < labels.size(); ++index)
        makeRow(dataGroup, index).onTap([this, index] { popUp->close(true, index); });
    dataGroup.arrange();

    // Below the button, where it covers only what follows the button. A scroller around the button first
    // makes room there, and what room is still missing is taken from above.
    const qreal missing = sceneBoundingRect().bottom() + dataGroup.height() - area.height();
    if (Scroller* scroller = Scroller::around(this); scroller && missing > 0)
        scroller->scrollTo(std::min(scroller->scrollPosition() + missing, scroller->maxScrollPosition()));
    const QRectF anchor = sceneBoundingRect();
    const qreal top = std::max(0.0, std::min(anchor.bottom(), area.height() - dataGroup.height()));
    dropDown.setGeometry({popUp->mapFromScene(anchor.left(), top), dataGroup.size()});

    connect(popUp, &PopUp::closed, this, &DropDownList::onListClosed);
    holdFace(listLook.openFace);
    popUp->open();
}

void DropDownList::onListClosed(bool commit, int index) {
    holdFace(nullptr);
    if (!commit || std::exchange(selectedIndex, index) == index)
        return;
    setLabel(labels[index]);
    emit changed(index);
}

} // namespace tavik
