#pragma once

#include "platform/bus/Actor.h"

#include <QObject>

#include <functional>
#include <vector>

namespace tavik {

/// What the mediator map knows of a mediator. It is a child of its view, so one that is removed from
/// inside its own handler falls silent at once but lives until the view is deleted.
class MediatorBase : public QObject, public Actor {
    Q_OBJECT

public:
    MediatorBase(Injector& injector, QObject& view) : QObject(&view), Actor(injector) {}

    virtual void onRegister() {}
    void removeListeners() { connections.clear(); }

protected:
    /// The handler takes the event, or nothing.
    template <Event E, class Handler>
    void addListener(EventDispatcher& source, EventType<E> type, Handler handler) {
        if constexpr (std::invocable<Handler>)
            connections.push_back(source.listen(type, [handler](const E&) { handler(); }));
        else
            connections.push_back(source.listen(type, handler));
    }

private:
    std::vector<EventDispatcher::Connection> connections;
};

/// Connects one view to the context bus while that view is shown.
template <class V>
class Mediator : public MediatorBase {
public:
    Mediator(Injector& injector, V& view) : MediatorBase(injector, view), view(view) {}

protected:
    template <Event E, class Handler>
    void addViewListener(EventType<E> type, Handler handler) {
        addListener(view.events(), type, std::move(handler));
    }

    template <Event E, class Handler>
    void addContextListener(EventType<E> type, Handler handler) {
        addListener(bus(), type, std::move(handler));
    }

    /// Passes an event of the view on to the context bus unchanged.
    template <Event E>
    void relay(EventType<E> type) {
        addViewListener(type, [this](const E& event) { dispatch(event); });
    }

    V& view;
};

} // namespace tavik
