#pragma once

#include "platform/bus/CommandMap.h"
#include "platform/bus/EventDispatcher.h"
#include "platform/bus/Injector.h"
#include "platform/bus/MediatorMap.h"

namespace tavik {

struct ContextEvent {
    static constexpr EventType<ContextEvent> STARTUP_COMPLETE{"ContextEvent.STARTUP_COMPLETE"};

    EventType<ContextEvent> type;
};

/// The bus with its three maps. A subclass makes its registrations in startup().
class Context {
public:
    Context() { injector.mapValue(eventDispatcher); }
    virtual ~Context() = default;

    virtual void startup() { eventDispatcher.dispatch(ContextEvent{ContextEvent::STARTUP_COMPLETE}); }

    EventDispatcher eventDispatcher;
    Injector injector;
    CommandMap commandMap{eventDispatcher, injector};
    MediatorMap mediatorMap{injector};
};

} // namespace tavik
