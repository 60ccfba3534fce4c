/*
 * Remembers for each view class how to make its mediator, and applies that as views come and go.
 */
#pragma once

#include "platform/bus/Injector.h"
#include "platform/bus/Mediator.h"

#include <functional>
#include <typeindex>
#include <unordered_map>

namespace tavik {

/// Pairs view classes with mediator classes.
class MediatorMap {
public:
    explicit MediatorMap(Injector& injector) : injector(injector) {}

    template <class V, std::derived_from<Mediator<V>> M>
    void mapView() {
        // The cast holds because the key is V's own type. The view becomes the mediator's parent
        // and deletes it.
        makers[typeid(V)] = [this](QObject& view) { return new M(injector, static_cast<V&>(view)); };
    }

    void onViewAdded(QObject& view);
    void onViewRemoved(QObject& view);

private:
    Injector& injector;
    std::unordered_map<std::type_index, std::function<MediatorBase*(QObject&)>> makers;
};

} // namespace tavik
