#include "common/services/FileSystemService.h"

#include <algorithm>

namespace tavik {

FileSystemService::~FileSystemService() {
    writeUnsaved();
    if (!awaitWrites()) {
        writeUnsaved();
        awaitWrites();
    }
}

bool FileSystemService::existsElseReserve(const QString& name) {
    StoredFile::State state = read(pathOf(name)).state;
    if (state == StoredFile::State::OutOfReach && !isKeptApart()) {
        keepApart();
        state = read(pathOf(name)).state;
    }
    if (state == StoredFile::State::Missing && !isKeptApart())
        reserved.insert(name);
    return state != StoredFile::State::Missing;
}

QString FileSystemService::loadWritableFile(const QString& name) {
    return QString::fromUtf8(loadStoredFile(name).content);
}

StoredFile FileSystemService::loadStoredFile(const QString& name) {
    StoredFile file = read(pathOf(name));
    if (file.state == StoredFile::State::OutOfReach)
        keepApartFrom(name);
    return file;
}

StoredFile FileSystemService::peekStoredFile(const QString& name) {
    return read(pathOf(name));
}

void FileSystemService::saveWritableFile(const QString& name, const QString& text) {
    unsaved[name] = text;
    writeUnsaved();
}

void FileSystemService::deleteFileSync(const QString& name) {
    unsaved.remove(name);
    lastTurnOfName.insert(name, ++turns);
    runtime.files().remove(pathOf(name));
}

bool FileSystemService::awaitWrites() {
    runtime.files().await();
    takeBackFailures();
    return unsaved.isEmpty();
}

/// A failed write goes back to its name, to be tried again under the name's path of the moment.
void FileSystemService::takeBackFailures() {
    for (const auto& [path, content, order] : runtime.files().takeFailures()) {
        const Turn handed = lastTurnOfPath.value(path);
        if (handed.name.isEmpty() || lastTurnOfName.value(handed.name) != handed.turn)
            continue;
        if (!unsaved.contains(handed.name))
            unsaved.insert(handed.name, QString::fromUtf8(*content));
    }
}

void FileSystemService::setAside(const QString& name) {
    runtime.files().await();
    if (outOfReach.contains(name))
        return;
    if (readStoredFile(pathOf(name)).state == StoredFile::State::OutOfReach) {
        keepApartFrom(name);
        return;
    }
    if (tavik::setAside(pathOf(name)))
        notToSaveOver.remove(name);
    else
        notToSaveOver.insert(name);
}

void FileSystemService::writeUnsaved() {
    takeBackFailures();
    const auto isReserved = [this](const QString& name) { return reserved.contains(name); };
    if (std::ranges::any_of(unsaved.keys(), isReserved))
        confirmReservedNames();
    unsaved.removeIf([this](const auto& file) { return write(file.key(), file.value()); });
}

/// A reserved name is this run's once a write under it has put the file in place, even if the sync that
/// makes it last failed; a file that has turned up under one otherwise means that the storage came back.
void FileSystemService::confirmReservedNames() {
    if (!unconfirmed.isEmpty()) {
        runtime.files().await();
        takeBackFailures();
        for (const auto [name, path] : std::exchange(unconfirmed, {}).asKeyValueRange()) {
            if (runtime.files().hasPlaced(path))
                reserved.remove(name);
        }
    }
    const auto hasTurnedUp = [this](const QString& name) {
        if (!reserved.contains(name))
            return false;
        const QString path = pathOf(name);
        if (runtime.files().pending(path))
            runtime.files().await();
        return readStoredFile(path).state != StoredFile::State::Missing;
    };
    if (std::ranges::any_of(unsaved.keys(), hasTurnedUp))
        keepApart();
}

bool FileSystemService::write(const QString& name, const QString& text) {
    if (outOfReach.contains(name))
        return false;
    if (notToSaveOver.contains(name)) {
        setAside(name);
        if (notToSaveOver.contains(name))
            return false;
    }
    lastTurnOfName.insert(name, ++turns);
    const QString path = pathOf(name);
    lastTurnOfPath.insert(path, {name, turns});
    runtime.files().replace(path, text.toUtf8());
    if (reserved.contains(name))
        unconfirmed.insert(name, path);
    return true;
}

/// Where the run's own file is out of reach too, it keeps that until the run ends.
void FileSystemService::keepApartFrom(const QString& name) {
    if (isKeptApart())
        outOfReach.insert(name);
    else
        keepApart();
}

void FileSystemService::keepApart() {
    if (isKeptApart())
        return;
    apartSuffix = APART_SUFFIX;
    reserved.clear();
    notToSaveOver.clear();
}

StoredFile FileSystemService::read(const QString& path) const {
    if (std::optional<StoredFile> pending = runtime.files().pending(path))
        return *pending;
    return readStoredFile(path);
}

QString FileSystemService::pathOf(const QString& name) {
    const QString path = runtime.storageDirectory().filePath(name + apartSuffix);
    // What a killed run left of a write goes before the name is first used.
    if (!tidied.contains(path)) {
        tidied.insert(path);
        removeLeftovers(path);
    }
    return path;
}

} // namespace tavik
