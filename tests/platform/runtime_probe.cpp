// Runs the real runtime in a process of its own. The system locale is read once in a process, so each
// locale needs one; and whether the sound system is loaded can only be seen from inside.
//
//   tavik_runtime_probe language   prints the device's language
//   tavik_runtime_probe sound      prints whether the sound system is loaded before and after a sound

#include "platform/runtime/SystemRuntime.h"

#include <QCoreApplication>
#include <QFile>

#include <iostream>

namespace {

bool isSoundSystemLoaded() {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

const char* loaded(bool isLoaded) {
    return isLoaded ? "loaded" : "not loaded";
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    tavik::SystemRuntime runtime;
    if (QCoreApplication::arguments().value(1) == "sound") {
        std::cout << loaded(isSoundSystemLoaded()) << ", ";
        runtime.playSound(":/sounds/click.wav");
        std::cout << loaded(isSoundSystemLoaded());
    } else {
        std::cout << runtime.language().toStdString();
    }
}
