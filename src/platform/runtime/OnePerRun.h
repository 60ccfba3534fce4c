#pragma once

#include <QtGlobal>

namespace tavik {

/// Base of the few objects that any screen may reach without being handed them. The application
/// owns each one, so nothing outlives a run and one run can follow another in the same process.
template <class Derived>
class OnePerRun {
public:
    OnePerRun(const OnePerRun&) = delete;
    OnePerRun& operator=(const OnePerRun&) = delete;

    static Derived& getInstance() {
        Q_ASSERT(instance);
        return static_cast<Derived&>(*instance);
    }

protected:
    OnePerRun() {
        Q_ASSERT(!instance);
        instance = this;
    }
    ~OnePerRun() { instance = nullptr; }

private:
    static inline OnePerRun* instance = nullptr;
};

} // namespace tavik
