/*
 * Looks for the network module at the first check and passes checks on to the object it makes;
 * without that object, the answer is false.
 */
#include "platform/outside/device/ModuleReachability.h"

#include "platform/runtime/Modules.h"

#include <QTimer>

namespace tavik {

ModuleReachability::ModuleReachability(std::chrono::milliseconds timeLimit) : timeLimit(timeLimit) {}

ModuleReachability::~ModuleReachability() = default;

void ModuleReachability::check(const QUrl& address, std::function<void(bool)> onAnswer) {
    // The flag is set before the search, so a failed one is not repeated.
    if (!std::exchange(hasLookedForModule, true)) {
        // The compiler cannot check this cast: the exported function must have exactly the type
        // MakeReachability.
        if (const auto make =
                reinterpret_cast<MakeReachability>(findInModule("tavik_network", MAKE_REACHABILITY)))
            http.reset(make(timeLimit.count()));
        else
            qWarning("No network module could be loaded, so no service is reachable.");
    }
    if (http)
        http->check(address, std::move(onAnswer));
    else
        QTimer::singleShot(0, &answers, [onAnswer = std::move(onAnswer)] { onAnswer(false); });
}

} // namespace tavik
