#pragma once

#include "platform/outside/ServiceScreens.h"
#include "platform/outside/device/ServiceMemory.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Stage.h"

#include <QObject>

#include <memory>

namespace tavik {

/// What the on-device services work with.
struct DeviceEnvironment {
    Runtime& runtime;
    Stage& stage;
    ServiceScreens& screens;
    std::shared_ptr<ServiceMemory> memory;
};

/// Base of the services that stand in for a vendor's with nothing but the device itself.
class DeviceService : public QObject {
public:
    explicit DeviceService(DeviceEnvironment device) : device(std::move(device)) {}

protected:
    /// Runs from the event loop, unless the service is gone by then.
    void later(Callback answer) { QMetaObject::invokeMethod(this, std::move(answer), Qt::QueuedConnection); }

    QDate today() const { return device.runtime.now().date(); }

    const DeviceEnvironment device;
};

} // namespace tavik
