#pragma once

#include "platform/outside/OutsideServices.h"

#include <QObject>

#include <chrono>
#include <memory>

namespace tavik {

/// Checks over HTTP through the network module, which it loads for the first check: Qt Network and the
/// libraries under it would cost every start a millisecond and more than a megabyte, and most runs check
/// nothing. Without the module, nothing is reachable.
class ModuleReachability : public Reachability {
public:
    explicit ModuleReachability(std::chrono::milliseconds timeLimit = std::chrono::seconds(5));
    ~ModuleReachability() override;

    void check(const QUrl& address, std::function<void(bool)> onAnswer) override;

private:
    std::chrono::milliseconds timeLimit;
    std::unique_ptr<Reachability> http;
    bool hasLookedForModule = false;
    /// Answers without the module, from the event loop as the module's would come, and not after the end.
    QObject answers;
};

} // namespace tavik
