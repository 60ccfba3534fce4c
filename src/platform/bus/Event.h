#pragma once

#include <concepts>
#include <string_view>

namespace tavik {

/// A type string, tied to the one event class that may carry it.
template <class E>
struct EventType {
    std::string_view name;

    friend bool operator==(EventType, EventType) = default;
};

/// A plain record whose `type` member says what happened.
template <class E>
concept Event = std::same_as<decltype(E::type), EventType<E>>;

} // namespace tavik
