#pragma once

#include <QDir>
#include <QLockFile>

#include <optional>

namespace tavik {

/// Claims a storage directory for one run. Each run saves its whole state, so two at once would undo
/// each other's progress. The claim is a lock that the system holds for the process, so it ends however
/// the run ends, and no file that a run leaves behind, whatever it holds, can keep a later one out. Where
/// the file system keeps no such locks, a lock file that names the run stands in for one, and standard
/// error says so.
class StorageLock {
public:
    explicit StorageLock(const QDir& directory);
    StorageLock(const StorageLock&) = delete;
    StorageLock& operator=(const StorageLock&) = delete;
    ~StorageLock();

    /// When a live run on this device provably holds the directory, or when nothing could make sure that
    /// none does.
    bool isHeldByAnotherRun() const { return isRefused; }

private:
    void claimByFile(const QDir& directory);

    bool isRefused = false;
#ifdef Q_OS_UNIX
    int descriptor = -1;
#endif
    std::optional<QLockFile> lock;
};

} // namespace tavik
