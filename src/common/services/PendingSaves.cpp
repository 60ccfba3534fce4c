/*
 * Collects the latest text of each changed file and hands the texts to the file system when the
 * work on the bus settles, or at once if none is running.
 */
#include "common/services/PendingSaves.h"

#include <algorithm>

namespace tavik {

void PendingSaves::save(const QString& name, const QString& text) {
    const auto file = std::ranges::find(waiting, name, &std::pair<QString, QString>::first);
    // A second save replaces the text but keeps the file's place in the order.
    if (file != waiting.end())
        file->second = text;
    else
        waiting.emplace_back(name, text);
    if (bus().isSettled())
        handOver();
}

void PendingSaves::remove(const QString& name) {
    std::erase_if(waiting, [&](const auto& file) { return file.first == name; });
    fileSystem.deleteFileSync(name);
}

void PendingSaves::writeOut() {
    handOver();
    fileSystem.awaitWrites();
}

void PendingSaves::handOver() {
    // The list is emptied before the first write, so a save made meanwhile starts a new list and
    // does not disturb this loop.
    for (const auto& [name, text] : std::exchange(waiting, {}))
        fileSystem.saveWritableFile(name, text);
}

} // namespace tavik
