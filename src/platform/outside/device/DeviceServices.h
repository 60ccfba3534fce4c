#pragma once

#include "platform/outside/OutsideServices.h"

#include <QUrl>

namespace tavik {

class Runtime;
class ServiceScreens;
class Stage;

struct DeviceServiceSettings {
    QString memoryFile; ///< A name in the private storage directory.
    QUrl storePage;
    QUrl offerPage;
};

/// The set of services that works on any device, with no vendor's software and no key.
OutsideServices makeDeviceServices(Runtime& runtime, Stage& stage, ServiceScreens& screens,
                                   const DeviceServiceSettings& settings);

} // namespace tavik
