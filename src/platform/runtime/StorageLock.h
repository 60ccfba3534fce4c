#pragma once

#include <QDir>

#include <chrono>
#include <memory>

#ifndef Q_OS_UNIX
#include <QLockFile>

#include <optional>
#endif

class QTimer;

namespace tavik {

/// Claims a storage directory for one run. Each run saves its whole state, so two at once would undo
/// each other's progress, also two on computers that share the directory over the network.
///
/// The claim is a lock that the system holds for the process, so it ends however the run ends, together
/// with a lock file that names the run by its host, the boot and the process with the time that the
/// process started. A start that finds the directory unlocked still respects a live run's file, since a
/// network folder may lock for one start and not for the next; one that a run left behind counts for
/// nothing, even once its process id belongs to another process. Where the file system keeps no locks,
/// the file alone keeps a second run out, and standard error says so. Another computer cannot ask after
/// the process, so there the run touches its file every minute, and a file left untouched for minutes
/// counts for nothing.
///
/// The claim lasts until the runtime's writer has done everything asked of it, so that the next start
/// finds the last writes of the run landed.
class StorageLock {
public:
    /// How often a run that claims by its file alone touches it.
    static constexpr std::chrono::milliseconds REFRESH_EVERY = std::chrono::minutes(1);

    explicit StorageLock(const QDir& directory, std::chrono::milliseconds refreshEvery = REFRESH_EVERY);
    StorageLock(const StorageLock&) = delete;
    StorageLock& operator=(const StorageLock&) = delete;
    ~StorageLock();

    /// When a live run provably holds the directory, or when nothing could make sure that none does.
    bool isHeldByAnotherRun() const { return isRefused; }
    /// The host of the run that holds the directory, when its claim says that it runs on another one.
    QString holdingHost() const { return otherHost; }

private:
    void claimByFile(const QDir& directory);

    bool isRefused = false;
    QString otherHost;
#ifdef Q_OS_UNIX
    void refresh();

    std::chrono::milliseconds refreshEvery;
    std::unique_ptr<QTimer> refresher;
    /// The open directory that holds the lock, or -1.
    int descriptor = -1;
    /// The open lock file where it holds the lock, or -1.
    int fileDescriptor = -1;
    /// The lock file that this run made, and what it wrote there.
    QString lockPath;
    QByteArray ownClaim;
#else
    std::optional<QLockFile> lock;
#endif
};

} // namespace tavik
