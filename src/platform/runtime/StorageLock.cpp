#include "platform/runtime/StorageLock.h"

#include <QFileInfo>

namespace tavik {

StorageLock::StorageLock(const QDir& directory) : lock(directory.filePath("running.lock")) {
    directory.mkpath(".");
    lock.setStaleLockTime(0);
    // Where nothing can be written, nothing can be undone either.
    isRefused = QFileInfo(directory.path()).isWritable() && !lock.tryLock() &&
                lock.error() == QLockFile::LockFailedError;
}

} // namespace tavik
