// Preloaded into the game, makes every lock of a file fail as a file system that keeps none does, such
// as a network one without its lock service. Every other call goes through, unless the environment asks:
//
// - TAVIK_FAIL_LOCKS=directories fails only the lock of a directory, as a network file system does that
//   locks only files open for writing, and lets every other lock through;
// - TAVIK_FAIL_LINKS=EPERM (or EXDEV, EMLINK, ENOSYS, EOPNOTSUPP, EEXIST, EIO) fails every hard link with
//   that error, as where the file system has none;
// - TAVIK_LINKS_LAND=1 with it makes each link all the same, and only then answers the error, as a network
//   file system may when its answer is lost.

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

bool isLock(int command) {
    return command == F_SETLK || command == F_SETLKW || command == F_GETLK || command == F_OFD_SETLK ||
           command == F_OFD_SETLKW || command == F_OFD_GETLK;
}

bool locksFiles() {
    const char* const locks = std::getenv("TAVIK_FAIL_LOCKS");
    return locks && std::strcmp(locks, "directories") == 0;
}

/// The error that every link answers, or 0.
int linkError() {
    static constexpr struct {
        const char* name;
        int error;
    } ERRORS[] = {{"EPERM", EPERM},           {"EXDEV", EXDEV},   {"EMLINK", EMLINK}, {"ENOSYS", ENOSYS},
                  {"EOPNOTSUPP", EOPNOTSUPP}, {"EEXIST", EEXIST}, {"EIO", EIO}};
    const char* const named = std::getenv("TAVIK_FAIL_LINKS");
    for (const auto& [name, error] : ERRORS) {
        if (named && std::strcmp(named, name) == 0)
            return error;
    }
    return 0;
}

template <typename Call>
Call next(const char* name) {
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

using Fcntl = int (*)(int, int, ...);

int forward(const char* name, int descriptor, int command, void* argument) {
    if (isLock(command) && !locksFiles()) {
        errno = ENOLCK;
        return -1;
    }
    return next<Fcntl>(name)(descriptor, command, argument);
}

} // namespace

extern "C" {

int flock(int descriptor, int operation) {
    struct stat status {};
    if (locksFiles() && fstat(descriptor, &status) == 0 && !S_ISDIR(status.st_mode))
        return next<int (*)(int, int)>("flock")(descriptor, operation);
    errno = locksFiles() ? EBADF : ENOLCK;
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

int link(const char* from, const char* to) {
    const int error = linkError();
    const auto real = next<int (*)(const char*, const char*)>("link");
    if (error == 0)
        return real(from, to);
    if (std::getenv("TAVIK_LINKS_LAND"))
        real(from, to);
    errno = error;
    return -1;
}
}
