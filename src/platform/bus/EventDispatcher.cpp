#include "platform/bus/EventDispatcher.h"

namespace tavik {

struct EventDispatcher::Slot {
    std::function<void(const void*)> call;
    /// A running listener keeps its slot alive, so expiry alone would not tell a nested dispatch.
    bool connected = true;
};

EventDispatcher::Connection::~Connection() {
    if (slot)
        slot->connected = false;
}

EventDispatcher::Connection EventDispatcher::add(const Key& key, std::function<void(const void*)> call) {
    auto slot = std::make_shared<Slot>(Slot{std::move(call)});
    auto& ofType = listeners[key];
    std::erase_if(ofType, [](const auto& listener) { return listener.expired(); });
    ofType.push_back(slot);
    return Connection(std::move(slot));
}

void EventDispatcher::deliver(const Key& key, const void* event) const {
    const auto ofType = listeners.find(key);
    if (ofType == listeners.end())
        return;
    const auto snapshot = ofType->second;
    for (const auto& listener : snapshot) {
        if (const auto slot = listener.lock(); slot && slot->connected)
            slot->call(event);
    }
}

} // namespace tavik
