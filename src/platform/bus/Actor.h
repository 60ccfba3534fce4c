#pragma once

#include "platform/bus/EventDispatcher.h"
#include "platform/bus/Injector.h"

#include <memory>
#include <vector>

namespace tavik {

/// Base of whatever has fields filled by injection and sends on the context bus.
class Actor {
public:
    explicit Actor(Injector& injector) : injector(injector) {}
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;
    virtual ~Actor() = default;

protected:
    /// Meant for member initialisers. A fresh instance lives as long as this actor.
    template <class T>
    T& inject() {
        const auto instance = injector.getInstance<T>();
        injected.push_back(instance);
        return *instance;
    }

    template <Event E>
    void dispatch(const E& event) const {
        bus().dispatch(event);
    }

    EventDispatcher& bus() const { return *injector.getInstance<EventDispatcher>(); }

private:
    Injector& injector;
    std::vector<std::shared_ptr<void>> injected;
};

} // namespace tavik
