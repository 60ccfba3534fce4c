#pragma once

#include "platform/outside/OutsideServices.h"

#include <QObject>

#include <chrono>

namespace tavik {

/// An address is reachable when it answers an HTTP request in time, with a 2xx or 3xx status.
/// Finding the system's proxy can block, so each request runs on a thread of its own.
class HttpReachability : public QObject, public Reachability {
public:
    explicit HttpReachability(std::chrono::milliseconds timeLimit = std::chrono::seconds(5));
    ~HttpReachability() override;

    void check(const QUrl& address, std::function<void(bool)> onAnswer) override;

private:
    std::chrono::milliseconds timeLimit;
};

} // namespace tavik
