#pragma once

#include <QDir>

#ifndef Q_OS_UNIX
#include <QLockFile>

#include <optional>
#endif

namespace tavik {

/// Claims a storage directory for one run. Each run saves its whole state, so two at once would undo
/// each other's progress. The claim is a lock that the system holds for the process, so it ends however
/// the run ends, and no file that a run leaves behind, whatever it holds, can keep a later one out. Where
/// the file system keeps no such locks, a lock file stands in for one, and standard error says so. It
/// names the run by its host, the boot and the process with the time that the process started, so one
/// that a run left behind counts for nothing, even once its process id belongs to another process.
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
    /// The lock file that this run made, and what it wrote there.
    QString lockPath;
    QByteArray ownClaim;
#else
    std::optional<QLockFile> lock;
#endif
};

} // namespace tavik
