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
        deliver({typeid(E), event.type.name}, &event);
    }

private:
    using Key = std::pair<std::type_index, std::string_view>;

    Connection add(const Key& key, std::function<void(const void*)> call);
    void deliver(const Key& key, const void* event) const;

    std::map<Key, std::vector<std::weak_ptr<Slot>>> listeners;
};

} // namespace tavik
