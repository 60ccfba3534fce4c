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
    enum class Creation { Automatic, ByHand };

    explicit MediatorMap(Injector& injector) : injector(injector) {}

    template <class V, std::derived_from<Mediator<V>> M>
    void mapView(Creation creation = Creation::Automatic) {
        pairs[typeid(V)] = {creation,
                            [this](QObject& view) { return new M(injector, static_cast<V&>(view)); }};
    }

    void createMediator(QObject& view);
    void onViewAdded(QObject& view);
    void onViewRemoved(QObject& view);

private:
    struct Pair {
        Creation creation;
        std::function<MediatorBase*(QObject&)> make;
    };

    Injector& injector;
    std::unordered_map<std::type_index, Pair> pairs;
};

} // namespace tavik
