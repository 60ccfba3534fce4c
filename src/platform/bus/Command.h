#pragma once

#include "platform/bus/Actor.h"

#include <functional>
#include <memory>
#include <utility>

namespace tavik {

/// One rule, made for one event and run inside its dispatch.
template <Event E>
class Command : public Actor, public std::enable_shared_from_this<Command<E>> {
public:
    Command(Injector& injector, E event) : Actor(injector), event(std::move(event)) {}

    virtual void execute() = 0;

protected:
    /// A callback to one of this command's own operations. The command lives as long as the callback, and
    /// an answer counts as a piece of work on the bus, as a dispatch does.
    template <class Self, class... Args>
    std::function<void(Args...)> holdFor(void (Self::*operation)(Args...)) {
        return [self = std::static_pointer_cast<Self>(this->shared_from_this()), operation](Args... args) {
            const EventDispatcher::Scope answering(self->bus());
            (*self.*operation)(std::forward<Args>(args)...);
        };
    }

    const E event;
};

} // namespace tavik
