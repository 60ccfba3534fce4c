#include "common/services/FileSystemService.h"

#include "platform/runtime/Files.h"

#include <QFile>

namespace tavik {

FileSystemService::~FileSystemService() {
    writeUnsaved();
}

bool FileSystemService::isWritableFileExist(const QString& name) {
    const bool exists = QFile::exists(pathOf(name));
    if (!exists)
        notToSaveOver.insert(name);
    return exists;
}

QString FileSystemService::loadWritableFile(const QString& name) const {
    return QString::fromUtf8(readFile(pathOf(name)).value_or(QByteArray()));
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
    notToSaveOver.insert(name);
    QString newPath = pathOf(name + ".aside");
    for (int number = 2; QFile::exists(newPath); ++number)
        newPath = pathOf(name + ".aside-" + QString::number(number));
    QFile::rename(pathOf(name), newPath);
}

void FileSystemService::writeUnsaved() {
    unsaved.removeIf([this](const auto& file) { return write(file.key(), file.value()); });
}

bool FileSystemService::write(const QString& name, const QString& text) {
    if (notToSaveOver.contains(name)) {
        setAside(name);
        if (QFile::exists(pathOf(name)))
            return false;
    }
    if (!replaceFile(pathOf(name), text.toUtf8()))
        return false;
    notToSaveOver.remove(name);
    return true;
}

QString FileSystemService::pathOf(const QString& name) const {
    return runtime.storageDirectory().filePath(name);
}

} // namespace tavik
