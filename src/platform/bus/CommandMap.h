#pragma once

#include "platform/bus/EventDispatcher.h"
#include "platform/bus/Injector.h"

#include <memory>
#include <vector>

namespace tavik {

/// Runs a new command for every dispatch of a mapped event type.
class CommandMap {
public:
    CommandMap(EventDispatcher& bus, Injector& injector) : bus(bus), injector(injector) {}

    template <class C, Event... E>
    void mapEvent(EventType<E>... types) {
        (map<C>(types), ...);
    }

private:
    template <class C, Event E>
    void map(EventType<E> type) {
        mappings.push_back(
            bus.listen(type, [this](const E& event) { std::make_shared<C>(injector, event)->execute(); }));
    }

    EventDispatcher& bus;
    Injector& injector;
    std::vector<EventDispatcher::Connection> mappings;
};

} // namespace tavik
