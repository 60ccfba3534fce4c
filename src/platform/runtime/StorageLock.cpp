#include "platform/runtime/StorageLock.h"

#include "platform/runtime/Files.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#else
#include <QSysInfo>
#endif

namespace tavik {

namespace {

/// Earlier versions kept their claim in this file, and some file systems still need it.
constexpr auto LOCK_FILE = "running.lock";

} // namespace

#ifdef Q_OS_UNIX

namespace {

/// The open descriptor that holds the lock, or -1. Refused only when another process holds it.
int claim(const QByteArray& path, int flags, bool& isRefused) {
    FileCalls& calls = FileCalls::current();
    const int descriptor = calls.open(path.constData(), flags | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return -1;
    if (calls.flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return descriptor;
    isRefused = errno == EWOULDBLOCK;
    calls.close(descriptor);
    return -1;
}

} // namespace

StorageLock::StorageLock(const QDir& directory) {
    makeDirectories(directory.absolutePath());
    // Locking the directory itself needs no room on the disk and leaves nothing behind.
    descriptor = claim(QFile::encodeName(directory.absolutePath()), O_RDONLY | O_DIRECTORY, isRefused);
    if (descriptor >= 0) {
        FileCalls::current().unlink(QFile::encodeName(directory.filePath(LOCK_FILE)).constData());
    } else if (!isRefused) {
        // A network file system may lock only files that are open for writing.
        descriptor = claim(QFile::encodeName(directory.filePath(LOCK_FILE)), O_RDWR | O_CREAT, isRefused);
    }
}

StorageLock::~StorageLock() {
    if (descriptor >= 0)
        FileCalls::current().close(descriptor);
}

#else

StorageLock::StorageLock(const QDir& directory) {
    directory.mkpath(".");
    lock.emplace(directory.filePath(LOCK_FILE));
    lock->setStaleLockTime(0);
    if (lock->tryLock() || lock->error() != QLockFile::LockFailedError)
        return;
    qint64 process = 0;
    QString host;
    QString application;
    // A claim that cannot be read, or that was made on another device, proves nothing.
    if (lock->getLockInfo(&process, &host, &application) && host == QSysInfo::machineHostName()) {
        isRefused = true;
        return;
    }
    lock->removeStaleLockFile();
    isRefused = !lock->tryLock() && lock->error() == QLockFile::LockFailedError;
}

StorageLock::~StorageLock() = default;

#endif

} // namespace tavik
