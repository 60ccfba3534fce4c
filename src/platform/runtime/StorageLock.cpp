#include "platform/runtime/StorageLock.h"

#include "platform/runtime/Files.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace tavik {

namespace {

/// Earlier versions kept their claim in this file, and some file systems still need it.
constexpr auto LOCK_FILE = "running.lock";

Q_LOGGING_CATEGORY(files, "tavik.files")

} // namespace

#ifdef Q_OS_UNIX

namespace {

/// The open descriptor that holds the lock, or -1. When the lock call itself fails, its error.
int claim(const QByteArray& path, int flags, int& lockError) {
    FileCalls& calls = FileCalls::current();
    const int descriptor = calls.open(path.constData(), flags | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return -1;
    if (calls.flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return descriptor;
    lockError = errno;
    calls.close(descriptor);
    return -1;
}

} // namespace

StorageLock::StorageLock(const QDir& directory) {
    makeDirectories(directory.absolutePath());
    int lockError = 0;
    // Locking the directory itself needs no room on the disk and leaves nothing behind.
    descriptor = claim(QFile::encodeName(directory.absolutePath()), O_RDONLY | O_DIRECTORY, lockError);
    if (descriptor >= 0) {
        FileCalls::current().unlink(QFile::encodeName(directory.filePath(LOCK_FILE)).constData());
        return;
    }
    if (lockError != EWOULDBLOCK) {
        // A network file system may lock only files that are open for writing.
        descriptor = claim(QFile::encodeName(directory.filePath(LOCK_FILE)), O_RDWR | O_CREAT, lockError);
    }
    isRefused = lockError == EWOULDBLOCK;
    if (descriptor >= 0 || isRefused || lockError == 0)
        return;
    qCWarning(files, "%s cannot be locked (%s), so a lock file in it keeps out a second copy of the game.",
              qPrintable(QDir::toNativeSeparators(directory.absolutePath())),
              qUtf8Printable(qt_error_string(lockError)));
    claimByFile(directory);
}

StorageLock::~StorageLock() {
    if (descriptor >= 0)
        FileCalls::current().close(descriptor);
}

#else

StorageLock::StorageLock(const QDir& directory) {
    directory.mkpath(".");
    claimByFile(directory);
}

StorageLock::~StorageLock() = default;

#endif

void StorageLock::claimByFile(const QDir& directory) {
    lock.emplace(directory.filePath(LOCK_FILE));
    lock->setStaleLockTime(0);
    if (lock->tryLock())
        return;
    if (lock->error() == QLockFile::PermissionError)
        return; // Where no file can be made, no copy can save one.
    if (lock->error() == QLockFile::LockFailedError) {
        qint64 process = 0;
        QString host;
        QString application;
        // A claim that cannot be read, or that was made on another device, proves nothing.
        if (lock->getLockInfo(&process, &host, &application) && host == QSysInfo::machineHostName()) {
            isRefused = true;
            return;
        }
        lock->removeStaleLockFile();
        if (lock->tryLock() || lock->error() == QLockFile::PermissionError)
            return;
    }
    isRefused = true;
    qCWarning(files, "No lock file can be made in %s, so the game takes it for held by another copy.",
              qPrintable(QDir::toNativeSeparators(directory.absolutePath())));
}

} // namespace tavik
