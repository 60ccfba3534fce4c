#include "common/services/PendingSaves.h"

#include <utility>

namespace tavik {

void PendingSaves::save(const QString& name, const QString& text) {
    waiting[name] = text;
    if (bus().isSettled())
        writeOut();
}

void PendingSaves::writeOut() {
    // In the order of their names, so that a new record's index lands before its status file: a start
    // that finds the index alone makes the record anew.
    const auto files = std::exchange(waiting, {});
    for (auto file = files.begin(); file != files.end(); ++file)
        fileSystem.saveWritableFile(file.key(), file.value());
}

} // namespace tavik
