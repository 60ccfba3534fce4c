/*
 * Shows the hint and solved counts in the header. Hints refresh on a load and on each update, the
 * solved count only when a load completes.
 */
#include "common/view/mediators/MobileHeaderMediator.h"

#include "common/events/HintEvents.h"
#include "common/events/ProgressEvents.h"

namespace tavik {

void MobileHeaderMediator::onRegister() {
    const auto showHints = [this](const HintEvent& event) {
        view.updateHintCount(QString::number(event.data));
    };
    addContextListener(HintEvent::LOAD_COMPLETED, showHints);
    addContextListener(HintEvent::UPDATED, showHints);
    addContextListener(SolvedTavikEvent::LOAD_COMPLETED, [this](const SolvedTavikEvent& event) {
        view.updateTavikCount(QString::number(event.data));
    });

    // Asked for last, so that even an immediate answer finds its listener.
    dispatch(HintEvent{HintEvent::LOAD_BEGIN});
    dispatch(SolvedTavikEvent{SolvedTavikEvent::LOAD_BEGIN});
}

} // namespace tavik
