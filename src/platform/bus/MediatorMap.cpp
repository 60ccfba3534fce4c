#include "platform/bus/MediatorMap.h"

namespace tavik {

void MediatorMap::createMediator(QObject& view) {
    pairs.at(typeid(view)).make(view)->onRegister();
}

void MediatorMap::onViewAdded(QObject& view) {
    const auto pair = pairs.find(typeid(view));
    if (pair != pairs.end() && pair->second.creation == Creation::Automatic)
        createMediator(view);
}

void MediatorMap::onViewRemoved(QObject& view) {
    if (auto* mediator = view.findChild<MediatorBase*>({}, Qt::FindDirectChildrenOnly))
        mediator->removeListeners();
}

} // namespace tavik
