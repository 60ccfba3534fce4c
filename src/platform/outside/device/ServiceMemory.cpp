#include "platform/outside/device/ServiceMemory.h"

#include <QJsonDocument>

namespace tavik {

ServiceMemory::ServiceMemory(QString path, FileWriter& writer) : path(std::move(path)), writer(writer) {
    removeLeftovers(this->path);
    StoredFile file = readStoredFile(this->path);
    if (file.state == StoredFile::State::OutOfReach) {
        this->path += APART_SUFFIX;
        removeLeftovers(this->path);
        file = readStoredFile(this->path);
        isLeftAlone = file.state == StoredFile::State::OutOfReach;
    }
    if (file.state == StoredFile::State::Missing || isLeftAlone)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(file.content);
    if (file.state == StoredFile::State::Read && document.isObject())
        values = document.object();
    else
        isDamagedFileInPlace = !setAside(this->path);
}

/// A write that the writer still holds, because it failed or waits for the game's, is handed again, for the
/// game's last writes to take along.
ServiceMemory::~ServiceMemory() {
    if (!isSaved || writer.pending(path))
        save(FileWriter::Order::AheadOfLater);
}

void ServiceMemory::store(const QJsonObject& changes, FileWriter::Order order) {
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        if (change.value().isNull())
            values.remove(change.key());
        else
            values[change.key()] = change.value();
    }
    isSaved = save(order);
}

/// The writer logs a failure, as it does for the game's files.
bool ServiceMemory::save(FileWriter::Order order) {
    if (isLeftAlone)
        return false;
    if (isDamagedFileInPlace) {
        writer.await();
        isDamagedFileInPlace = !setAside(path);
    }
    if (isDamagedFileInPlace)
        return false;
    writer.replace(path, QJsonDocument(values).toJson(QJsonDocument::Compact), order);
    return true;
}

} // namespace tavik
