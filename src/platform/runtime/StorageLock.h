#pragma once

#include <QDir>

#ifndef Q_OS_UNIX
#include <QLockFile>

#include <optional>
#endif

namespace tavik {

/// Claims a storage directory for one run. Each run saves its whole state, so two at once would undo
/// each other's progress. The claim is a lock that the system holds for the process, so it ends however
/// the run ends, and no file that a run leaves behind, whatever it holds, can keep a later one out.
class StorageLock {
public:
    explicit StorageLock(const QDir& directory);
    StorageLock(const StorageLock&) = delete;
    StorageLock& operator=(const StorageLock&) = delete;
    ~StorageLock();

    /// Only when a live run on this device provably holds the directory.
    bool isHeldByAnotherRun() const { return isRefused; }

private:
    bool isRefused = false;
#ifdef Q_OS_UNIX
    int descriptor = -1;
#else
    std::optional<QLockFile> lock;
#endif
};

} // namespace tavik
