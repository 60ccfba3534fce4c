#pragma once

#include <QAnimationDriver>

namespace tavik {

/// While one exists, animations move only when it is stepped.
class ManualAnimationClock : public QAnimationDriver {
public:
    ManualAnimationClock() { install(); }

    void step(int milliseconds) {
        time += milliseconds;
        if (isRunning())
            advance();
    }

    qint64 elapsed() const override { return time; }

protected:
    void start() override {
        time = 0;
        QAnimationDriver::start();
    }

private:
    qint64 time = 0;
};

} // namespace tavik
