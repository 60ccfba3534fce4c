/*
 * Fills the list of packs when their summaries arrive, and hands a tapped pack's index to the
 * view's navigation.
 */
#include "common/view/mediators/LevelPacksViewMediator.h"

#include "common/events/ProgressEvents.h"
#include "common/events/ViewEvent.h"

namespace tavik {

void LevelPacksViewMediator::onRegister() {
    addViewListener(ViewEvent::LEVELPACK_CLICKED,
                    [this](const ViewEvent& event) { view.updateNavigationView(event.index); });
    relay(LevelPacksLoadEvent::BEGIN);
    addContextListener(LevelPacksLoadEvent::COMPLETE, [this](const LevelPacksLoadEvent& event) {
        // Rows go in first, so that the restored position applies to the new content.
        view.setRows(event.data);
        view.restoreScrollPosition();
    });
}

} // namespace tavik
