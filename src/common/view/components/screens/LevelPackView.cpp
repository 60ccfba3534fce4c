/*
 * Shows one pack's levels as a grid. Activation raises a load event for the pack, and the rows
 * arrive later through setRows, after which the scroll position can be restored. A tap raises an
 * event with the row, and updateNavigationView opens the game. The view writes to the Data it was
 * given, so that must outlive it.
 */
#include "common/view/components/screens/LevelPackView.h"

#include "common/events/ProgressEvents.h"
#include "common/events/ViewEvent.h"
#include "common/utilities/StringLocaliserUtility.h"
#include "common/view/components/bars/Footer.h"
#include "common/view/components/bars/MobileHeader.h"
#include "common/view/components/gameplay/Gameplay.h"
#include "common/view/constants/Sounds.h"
#include "common/view/renderers/LevelPackViewRenderer.h"
#include "platform/ui/rendering/RenderCache.h"
#include "vos/ConfigVO.h"
#include "vos/GameType.h"

#include <cmath>

namespace tavik {

namespace {

constexpr Metric PADDING_TOP = ofWidth(0.05);
constexpr Metric SPACING = ofWidth(0.047); ///< Beside the grid and between its columns.
constexpr Metric VERTICAL_GAP = ofWidth(0.1375, 0.133);
constexpr Metric LAST_ROW_ROOM = ofWidth(0.09); ///< A tile is taller than its square cell.

Layout levelPackLayout() {
    constexpr int COLUMNS = ConfigVO::COLUMNS_IN_TILE_LEVEL_PACK;
    // Gaps are cut to whole pixels and each cell gives up half a pixel, so that a row fits the
    // width. With 3 columns, a spacing of 37.6 and a width of 800, spacing is 74 + 75 = 149 and
    // side is 651 / 3 - 0.5 = 216.5. Cells, gaps and padding then take 799.9; without the half
    // pixel they would take 801.4.
    const qreal spacing = 2 * std::trunc(SPACING) + std::trunc(SPACING * (COLUMNS - 1));
    const qreal side = std::trunc(applicationArea().width() - spacing) / COLUMNS - 0.5;
    return {
        .columns = COLUMNS,
        .horizontalGap = SPACING,
        .verticalGap = VERTICAL_GAP,
        .padding = {SPACING, PADDING_TOP, SPACING, LAST_ROW_ROOM + LayoutFactory::footerHeight},
        .cell = QSizeF(side, side),
    };
}

} // namespace

LevelPackView::LevelPackView(Data& data)
    : Screen(PlainViewSkin),
      data(data),
      levelList(add<List>("levelList", areaUnderHeader(), levelPackLayout())) {
    add<MobileHeader>("LevelPackHeader", findPackTitle());
    add<MobileFooter>("LevelPackFooter");
    connect(&levelList, &List::selected, this, [this](int row) {
        raise(ViewEvent{ViewEvent::LEVEL_SELECTED, row});
    });
}

QString LevelPackView::findPackTitle() const {
    // Numbered by the tapped card, which onReturn leaves alone, and not by the pack to show, which
    // it can change.
    return packTitle(data.selectedItemIndex);
}

QString LevelPackView::packTitle(int packRow) {
    const QString title = localised("levelPackScreen.commonTitle");
    // In the franchise game row 0 gives the common title followed by 1. Otherwise the row is
    // ignored.
    return GameType::isFranchise() ? title + u' ' + QString::number(packRow + 1) : title;
}

void LevelPackView::onReturn(const std::any& returnedObject) {
    // The pointer form of any_cast yields null for an empty or different object, so such a return
    // keeps the current pack.
    if (const auto* result = std::any_cast<GameplayResult>(&returnedObject))
        data.itemRendererData = result->packIndex;
}

void LevelPackView::onViewActivate() {
    raise(LevelPackLoadEvent{LevelPackLoadEvent::BEGIN, data.itemRendererData});
}

void LevelPackView::onRemoving() {
    data.verticalScrollPosition = levelList.scrollPosition();
}

void LevelPackView::setRows(const std::vector<LevelSummaryVO>& levels) {
    levelList.setRows<LevelPackViewRenderer>(levels);
    // The rows below the fold are rendered now, so that scrolling to them only copies pixels.
    RenderCache::getInstance().prepare(levelList);
}

void LevelPackView::restoreScrollPosition() {
    // Needs the rows in place first, since they give the list its height.
    levelList.scrollTo(data.verticalScrollPosition);
}

void LevelPackView::updateNavigationView(int levelIndex) {
    Sounds::buttonClickSound.play();
    navigator().pushView<Gameplay>(levelIndex);
}

} // namespace tavik
