// Runs the real runtime in a process of its own. The system locale is read once in a process, so each
// locale needs one; and whether the sound or network system is loaded can only be seen from inside.
//
//   tavik_runtime_probe language   prints the device's language
//   tavik_runtime_probe sound      prints whether the sound system is loaded before and after a sound
//   tavik_runtime_probe network    prints whether the network system is loaded before and after a check

#include "platform/outside/device/ModuleReachability.h"
#include "platform/system/SystemRuntime.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>

#include <iostream>

namespace {

const char* loaded(const char* library) {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library) ? "loaded" : "not loaded";
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    tavik::SystemRuntime runtime;
    const QString question = QCoreApplication::arguments().value(1);
    if (question == "sound") {
        std::cout << loaded("libQt6Multimedia") << ", ";
        runtime.playSound(":/sounds/click.wav");
        std::cout << loaded("libQt6Multimedia");
    } else if (question == "network") {
        tavik::ModuleReachability reachability;
        std::cout << loaded("libQt6Network") << ", ";
        bool answered = false;
        reachability.check(QUrl("http://127.0.0.1:1/"), [&](bool) { answered = true; });
        while (!answered)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        std::cout << loaded("libQt6Network");
    } else {
        std::cout << runtime.language().toStdString();
    }
}
