#pragma once

#include "common/services/FileSystemService.h"
#include "platform/bus/Actor.h"

#include <utility>
#include <vector>

namespace tavik {

/// Makes the whole change the unit of saving. A file that changes, however often, inside a piece of work
/// on the bus is written once, when the outermost piece ends, so a kill keeps all of a change or none.
/// Files are written in the order in which they were first saved.
class PendingSaves : public Actor {
public:
    using Actor::Actor;

    /// Outside any piece of work the file is written at once.
    void save(const QString& name, const QString& text);
    /// Deletes the file now, and what was waiting to be written under its name.
    void remove(const QString& name);
    /// Writes now what is waiting, for a caller that must see it on the disk before it goes on.
    void writeOut();

private:
    void handOver();

    FileSystemService& fileSystem = inject<FileSystemService>();
    std::vector<std::pair<QString, QString>> waiting;
    EventDispatcher::Connection settling = bus().whenSettled([this] { handOver(); });
};

} // namespace tavik
