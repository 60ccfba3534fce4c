/*
 * Declares a pack list that is filled from outside through setRows and remembers its scroll
 * position in the caller's Data.
 */
#pragma once

#include "common/view/components/Screen.h"
#include "common/vos/PackSummaryVO.h"
#include "platform/ui/controls/List.h"

#include <vector>

namespace tavik {

/// The pack list: one card for each pack slot.
class LevelPacksView : public Screen {
    Q_OBJECT

public:
    struct Data {
        qreal verticalScrollPosition = 0;
    };

    explicit LevelPacksView(Data& data);

    void setRows(std::vector<PackSummaryVO> packs);
    void restoreScrollPosition();
    void updateNavigationView(int packIndex);

protected:
    void onViewActivate() override;
    void onRemoving() override;

private:
    // Held by reference, so it must outlive the view.
    Data& data;
    // Kept after filling the list, because a tap checks here whether the pack is unlocked.
    std::vector<PackSummaryVO> rows;
    List& levelPacks;
};

} // namespace tavik
