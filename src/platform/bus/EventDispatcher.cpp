/*
 * Keeps listeners as weak references to slots that their connections own, and calls them from a
 * copy of the list. Dropping a connection clears the slot's flag, which silences the listener even
 * in a dispatch already under way. A depth count finds the end of the outermost piece of work.
 */
#include "platform/bus/EventDispatcher.h"

namespace tavik {

struct EventDispatcher::Slot {
    std::function<void(const void*)> call;
    /// A running listener keeps its slot alive, so expiry alone would not tell a nested dispatch.
    bool connected = true;
};

EventDispatcher::Connection::~Connection() {
    // A moved-from connection has no slot.
    if (slot)
        slot->connected = false;
}

EventDispatcher::Scope::~Scope() {
    // With one dispatch inside another, depth goes 1, 2, 1, 0, and only the last step gets here. A
    // settle listener that dispatches starts a new outermost piece and so runs the settle
    // listeners again; it needs a condition that ends this.
    if (--dispatcher.depth == 0)
        callEach(dispatcher.settleListeners, nullptr);
}

EventDispatcher::Connection EventDispatcher::whenSettled(std::function<void()> listener) {
    return add(settleListeners, [listener = std::move(listener)](const void*) { listener(); });
}

EventDispatcher::Connection EventDispatcher::add(const Key& key, std::function<void(const void*)> call) {
    return add(listeners[key], std::move(call));
}

EventDispatcher::Connection EventDispatcher::add(Slots& slots, std::function<void(const void*)> call) {
    auto slot = std::make_shared<Slot>(Slot{std::move(call)});
    // Dead entries are swept only here, when a list grows.
    std::erase_if(slots, [](const auto& listener) { return listener.expired(); });
    slots.push_back(slot);
    return Connection(std::move(slot));
}

void EventDispatcher::deliver(const Key& key, const void* event) const {
    if (const auto ofType = listeners.find(key); ofType != listeners.end())
        callEach(ofType->second, event);
}

void EventDispatcher::callEach(Slots snapshot, const void* event) {
    for (const auto& listener : snapshot) {
        if (const auto slot = listener.lock(); slot && slot->connected)
            slot->call(event);
    }
}

} // namespace tavik
