#pragma once

#include <QDir>
#include <QLockFile>

namespace tavik {

/// Claims a storage directory for one run. Each run saves its whole state, so two at once would undo
/// each other's progress. The claim of a run that was killed lapses by itself.
class StorageLock {
public:
    explicit StorageLock(const QDir& directory);

    bool isHeldByAnotherRun() const { return isRefused; }

private:
    QLockFile lock;
    bool isRefused = false;
};

} // namespace tavik
