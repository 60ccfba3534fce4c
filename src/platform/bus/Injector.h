#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace tavik {

/// Hands out the objects that commands, mediators and services ask for by type.
class Injector {
public:
    Injector() = default;
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    /// An object that somebody else owns.
    template <class T>
    void mapValue(T& value) {
        providers[typeid(T)] = [&value] { return unowned(&value); };
    }

    /// One instance, made when it is first asked for and owned by the injector.
    template <class T>
    void mapSingleton() {
        providers[typeid(T)] = [this, instance = std::shared_ptr<T>()]() mutable {
            if (!instance)
                instance = make<T>();
            return unowned(instance.get());
        };
    }

    /// A new instance for every user, who then owns it.
    template <class T, std::derived_from<T> ServedBy = T>
    void mapClass() {
        providers[typeid(T)] = [this] { return std::shared_ptr<T>(make<ServedBy>()); };
    }

    template <class T>
    std::shared_ptr<T> getInstance() {
        return std::static_pointer_cast<T>(providers.at(typeid(T))());
    }

private:
    /// Users do not share ownership of a singleton, so it can keep their callbacks without a cycle.
    static std::shared_ptr<void> unowned(void* object) { return {std::shared_ptr<void>(), object}; }

    template <class T>
    std::shared_ptr<T> make() {
        if constexpr (std::constructible_from<T, Injector&>)
            return std::make_shared<T>(*this);
        else
            return std::make_shared<T>();
    }

    std::unordered_map<std::type_index, std::function<std::shared_ptr<void>()>> providers;
};

} // namespace tavik
