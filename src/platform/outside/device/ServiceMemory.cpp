#include "platform/outside/device/ServiceMemory.h"

#include "platform/runtime/FileWriter.h"

#include <QJsonDocument>
#include <QLoggingCategory>

#include <cerrno>

namespace tavik {

namespace {

Q_LOGGING_CATEGORY(files, "tavik.files")

} // namespace

ServiceMemory::ServiceMemory(QString path) : path(std::move(path)) {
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

ServiceMemory::~ServiceMemory() {
    if (!isSaved)
        save();
}

void ServiceMemory::store(const QJsonObject& changes) {
    for (auto change = changes.begin(); change != changes.end(); ++change)
        values[change.key()] = change.value();
    isSaved = save();
}

/// What the game saved before lands first: a reward is saved there before its debt is paid off here. The
/// new file is written while the game's is, so that only a rename comes between the two.
bool ServiceMemory::save() {
    if (isLeftAlone)
        return false;
    if (isDamagedFileInPlace)
        isDamagedFileInPlace = !setAside(path);
    if (isDamagedFileInPlace)
        return false;
    std::optional<Replacement> replacement =
        Replacement::prepare(path, QJsonDocument(values).toJson(QJsonDocument::Compact));
    const int error = errno;
    awaitFileWriter();
    if (!replacement)
        return failure(error);
    return replacement->commit() || failure(errno);
}

/// Only the first failure is worth a line, as the game's own files have it.
bool ServiceMemory::failure(int error) {
    if (!hasFailed)
        qCWarning(files).nospace().noquote()
            << "Could not write " << path << ": " << qt_error_string(error) << " (errno " << error << ")";
    hasFailed = true;
    return false;
}

} // namespace tavik
