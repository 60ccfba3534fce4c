#pragma once

#include "platform/bus/Event.h"

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace tavik {

/// Delivers events synchronously, to the listeners of their type in the order of registration.
/// A listener removed during a dispatch is not called; one added waits for the next dispatch.
class EventDispatcher {
    struct Slot;

public:
    /// One piece of work: every dispatch is one, and so is whatever opens a scope of its own. The pieces
    /// that start inside another belong to it, and the settle listeners run when the outermost one ends.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(const EventDispatcher& dispatcher) : dispatcher(dispatcher) { ++dispatcher.depth; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        const EventDispatcher& dispatcher;
    };

    template <class E>
    using Listener = std::type_identity_t<std::function<void(const E&)>>;

    /// Keeps a listener registered. It may outlive its dispatcher.
    class [[nodiscard]] Connection {
    public:
        Connection(Connection&&) noexcept = default;
        ~Connection();

    private:
        friend EventDispatcher;
        explicit Connection(std::shared_ptr<Slot> slot) : slot(std::move(slot)) {}

        std::shared_ptr<Slot> slot;
    };

    template <Event E>
    Connection listen(EventType<E> type, Listener<E> listener) {
        return add({typeid(E), type.name}, [listener = std::move(listener)](const void* event) {
            listener(*static_cast<const E*>(event));
        });
    }

    template <Event E>
    void dispatch(const E& event) const {
        const Scope dispatching(*this);
        deliver({typeid(E), event.type.name}, &event);
    }

    /// Runs the listener each time the outermost piece of work has ended.
    Connection whenSettled(std::function<void()> listener);
    bool isSettled() const { return depth == 0; }

private:
    using Key = std::pair<std::type_index, std::string_view>;
    using Slots = std::vector<std::weak_ptr<Slot>>;

    Connection add(const Key& key, std::function<void(const void*)> call);
    void deliver(const Key& key, const void* event) const;
    static Connection add(Slots& slots, std::function<void(const void*)> call);
    static void callEach(Slots snapshot, const void* event);

    std::map<Key, Slots> listeners;
    Slots settleListeners;
    mutable int depth = 0;
};

} // namespace tavik
