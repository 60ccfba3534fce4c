// Prints the device's language as the real runtime reads it. The system locale is read once in a process,
// so each locale needs a process of its own.

#include "platform/runtime/SystemRuntime.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    std::cout << tavik::SystemRuntime().language().toStdString();
}
