#pragma once

#include "platform/ui/PopUp.h"
#include "platform/ui/controls/Button.h"

#include <QPointer>
#include <QStringList>

#include <functional>

namespace tavik {

/// A button that opens a list of choices and shows the chosen one, or at first a prompt.
class DropDownList : public Button {
    Q_OBJECT

public:
    struct Look {
        ButtonLook closed;
        const Drawing* openFace = nullptr;
        const Drawing* panel = nullptr;
        qreal panelPadding = 0;
        QColor shade; ///< Laid over the stage, to set the open list off from it.
    };
    /// Adds the renderer of one item to the group.
    using RowMaker = std::function<Element&(Element& group, int index)>;

    DropDownList(const Look& skinClass, SoundEffect mouseDownEffect, const QString& prompt,
                 QStringList labels, RowMaker makeRow);
    ~DropDownList() override;

signals:
    /// The player picked an item other than the selected one.
    void changed(int index);

private:
    void openList();
    void onListClosed(bool commit, int index);

    Look listLook;
    QStringList labels;
    RowMaker makeRow;
    int selectedIndex = -1;
    QPointer<PopUp> popUp;
};

} // namespace tavik
