/*
 * Makes a view's mediator when the view is added and silences it when the view is removed.
 */
#include "platform/bus/MediatorMap.h"

namespace tavik {

void MediatorMap::onViewAdded(QObject& view) {
    // The match is on the exact dynamic class.
    if (const auto maker = makers.find(typeid(view)); maker != makers.end())
        maker->second(view)->onRegister();
}

void MediatorMap::onViewRemoved(QObject& view) {
    if (auto* mediator = view.findChild<MediatorBase*>({}, Qt::FindDirectChildrenOnly))
        mediator->removeListeners();
}

} // namespace tavik
