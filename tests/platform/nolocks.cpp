// Preloaded into the game, makes every lock of a file fail as a file system that keeps none does, such
// as a network one without its lock service. Every other call goes through.

#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>

namespace {

bool isLock(int command) {
    return command == F_SETLK || command == F_SETLKW || command == F_GETLK || command == F_OFD_SETLK ||
           command == F_OFD_SETLKW || command == F_OFD_GETLK;
}

using Fcntl = int (*)(int, int, ...);

int forward(const char* name, int descriptor, int command, void* argument) {
    if (isLock(command)) {
        errno = ENOLCK;
        return -1;
    }
    return reinterpret_cast<Fcntl>(dlsym(RTLD_NEXT, name))(descriptor, command, argument);
}

} // namespace

extern "C" {

int flock(int, int) {
    errno = ENOLCK;
    return -1;
}

// Every command's argument, when it has one, fits in a pointer.
int fcntl(int descriptor, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    return forward("fcntl", descriptor, command, argument);
}

int fcntl64(int descriptor, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    return forward("fcntl64", descriptor, command, argument);
}
}
