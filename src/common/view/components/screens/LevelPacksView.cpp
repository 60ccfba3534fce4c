/*
 * Shows the packs as a single column of cards. Activation raises a load event, setRows fills the
 * list when the data arrives, and restoreScrollPosition brings back the place saved on removal. A
 * tap on an unlocked pack raises an event, and updateNavigationView opens that pack's levels.
 */
#include "common/view/components/screens/LevelPacksView.h"

#include "common/events/ProgressEvents.h"
#include "common/events/ViewEvent.h"
#include "common/utilities/StringLocaliserUtility.h"
#include "common/view/components/bars/Footer.h"
#include "common/view/components/bars/MobileHeader.h"
#include "common/view/components/screens/LevelPackView.h"
#include "common/view/constants/Sounds.h"
#include "common/view/renderers/LevelPacksViewRenderer.h"
#include "platform/ui/rendering/RenderCache.h"

namespace tavik {

namespace {

constexpr Metric PADDING_TOP = ofWidth(0.08125, 0.08325);
constexpr Metric GAP = ofWidth(0.030625, 0.029);

Layout levelPacksLayout() {
    // The bottom padding includes the footer's height, so the last card can be scrolled clear of
    // it.
    return {.columns = 1,
            .verticalGap = GAP,
            .padding = {0, PADDING_TOP, 0, LayoutFactory::footerHeight + GAP},
            .centredIn = applicationArea().width()};
}

} // namespace

LevelPacksView::LevelPacksView(Data& data)
    : Screen(PlainViewSkin),
      data(data),
      levelPacks(add<List>("levelPacks", areaUnderHeader(), levelPacksLayout())) {
    add<MobileHeader>("LevelPacksHeader", localised("levelPacksScreen.title"));
    add<MobileFooter>("LevelPacksFooter");
    connect(&levelPacks, &List::selected, this, [this](int row) {
        // A tap on a pack that still requires levels does nothing. The row indexes the vector that
        // last filled the list, so the two must be replaced together.
        if (rows[row].levelsRequiredToUnlock == 0)
            raise(ViewEvent{ViewEvent::LEVELPACK_CLICKED, row});
    });
}

void LevelPacksView::onViewActivate() {
    raise(LevelPacksLoadEvent{LevelPacksLoadEvent::BEGIN});
}

void LevelPacksView::onRemoving() {
    data.verticalScrollPosition = levelPacks.scrollPosition();
}

void LevelPacksView::setRows(std::vector<PackSummaryVO> packs) {
    // The parameter is empty or unspecified after the move, so the list is filled from the member.
    rows = std::move(packs);
    levelPacks.setRows<LevelPacksViewRenderer>(rows);
    // The packs below the fold are rendered now, so that scrolling to them only copies pixels.
    RenderCache::getInstance().prepare(levelPacks);
}

void LevelPacksView::restoreScrollPosition() {
    levelPacks.scrollTo(data.verticalScrollPosition);
}

void LevelPacksView::updateNavigationView(int packIndex) {
    Sounds::buttonClickSound.play();
    // The scroll position is left at 0, so a newly opened pack starts at its top.
    navigator().pushView<LevelPackView>({.itemRendererData = packIndex, .selectedItemIndex = packIndex});
}

} // namespace tavik
