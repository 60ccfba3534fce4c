/*
 * Fills the level grid when its data arrives, and passes the choice of a level on to the view's
 * navigation.
 */
#include "common/view/mediators/LevelPackViewMediator.h"

#include "common/events/ProgressEvents.h"
#include "common/events/ViewEvent.h"

namespace tavik {

void LevelPackViewMediator::onRegister() {
    addViewListener(ViewEvent::LEVEL_SELECTED,
                    [this](const ViewEvent& event) { view.updateNavigationView(event.index); });
    relay(LevelPackLoadEvent::BEGIN);
    addContextListener(LevelPackLoadEvent::COMPLETE, [this](const LevelPackLoadEvent& event) {
        // Rows go in first, so that the restored position applies to the new content.
        view.setRows(event.data);
        view.restoreScrollPosition();
    });
}

} // namespace tavik
