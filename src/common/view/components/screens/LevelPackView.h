#pragma once

#include "common/view/components/Screen.h"
#include "common/vos/LevelSummaryVO.h"
#include "platform/ui/controls/List.h"

#include <vector>

namespace tavik {

/// The levels of one pack as a grid of pictures.
class LevelPackView : public Screen {
    Q_OBJECT

public:
    struct Data {
        int itemRendererData = 0;  ///< The pack to show.
        int selectedItemIndex = 0; ///< The card that was tapped, which numbers the title.
        qreal verticalScrollPosition = 0;
    };

    explicit LevelPackView(Data& data);

    void setRows(const std::vector<LevelSummaryVO>& levels);
    void restoreScrollPosition();
    void updateNavigationView(int levelIndex);

    /// The title of a pack's screens, given the pack's place in the list from 0.
    static QString packTitle(int packRow);

protected:
    void onReturn(const std::any& returnedObject) override;
    void onViewActivate() override;
    void onRemoving() override;

private:
    QString findPackTitle() const;

    Data& data;
    List& levelList;
};

} // namespace tavik
