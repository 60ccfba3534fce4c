#include "common/services/FileSystemService.h"

#include <QFile>

#include <algorithm>

namespace tavik {

FileSystemService::~FileSystemService() {
    writeUnsaved();
}

bool FileSystemService::existsElseReserve(const QString& name) {
    const StoredFile::State state = readStoredFile(pathOf(name)).state;
    if (state == StoredFile::State::Missing && apartSuffix.isEmpty())
        reserved.insert(name);
    return state != StoredFile::State::Missing;
}

QString FileSystemService::loadWritableFile(const QString& name) {
    return QString::fromUtf8(loadStoredFile(name).content);
}

StoredFile FileSystemService::loadStoredFile(const QString& name) {
    StoredFile file = readStoredFile(pathOf(name));
    if (file.state == StoredFile::State::OutOfReach)
        keepApart();
    return file;
}

void FileSystemService::saveWritableFile(const QString& name, const QString& text) {
    unsaved[name] = text;
    writeUnsaved();
}

void FileSystemService::deleteFileSync(const QString& name) {
    unsaved.remove(name);
    QFile::remove(pathOf(name));
}

void FileSystemService::deleteFileAsync(const QString& name) {
    background.start([path = pathOf(name)] { QFile::remove(path); });
}

void FileSystemService::setAside(const QString& name) {
    if (tavik::setAside(pathOf(name)))
        notToSaveOver.remove(name);
    else
        notToSaveOver.insert(name);
}

void FileSystemService::writeUnsaved() {
    // A reserved name under which a file has turned up means that the storage came back.
    if (std::ranges::any_of(unsaved.keys(), [this](const QString& name) {
            return reserved.contains(name) &&
                   readStoredFile(pathOf(name)).state != StoredFile::State::Missing;
        }))
        keepApart();
    unsaved.removeIf([this](const auto& file) { return write(file.key(), file.value()); });
}

bool FileSystemService::write(const QString& name, const QString& text) {
    if (notToSaveOver.contains(name)) {
        setAside(name);
        if (notToSaveOver.contains(name))
            return false;
    }
    if (!replaceFile(pathOf(name), text.toUtf8()))
        return false;
    reserved.remove(name);
    return true;
}

void FileSystemService::keepApart() {
    if (!apartSuffix.isEmpty())
        return;
    QStringList paths;
    for (const QString& name : std::as_const(used))
        paths.append(runtime.storageDirectory().filePath(name));
    apartSuffix = freeAsideSuffix(paths);
    reserved.clear();
    notToSaveOver.clear();
}

QString FileSystemService::pathOf(const QString& name) {
    used.insert(name);
    const QString path = runtime.storageDirectory().filePath(name + apartSuffix);
    // What a killed run left of a write goes before the name is first used.
    if (!tidied.contains(path)) {
        tidied.insert(path);
        removeLeftovers(path);
    }
    return path;
}

} // namespace tavik
