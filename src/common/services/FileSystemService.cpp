#include "common/services/FileSystemService.h"

#include "platform/runtime/Files.h"

#include <QFile>

namespace tavik {

bool FileSystemService::isWritableFileExist(const QString& name) const {
    return QFile::exists(pathOf(name));
}

QString FileSystemService::loadWritableFile(const QString& name) const {
    return QString::fromUtf8(readFile(pathOf(name)).value_or(QByteArray()));
}

void FileSystemService::saveWritableFile(const QString& name, const QString& text) {
    if (stillToSetAside.contains(name))
        setAside(name);
    if (!stillToSetAside.contains(name))
        replaceFile(pathOf(name), text.toUtf8());
}

void FileSystemService::deleteFileSync(const QString& name) {
    QFile::remove(pathOf(name));
}

void FileSystemService::deleteFileAsync(const QString& name) {
    background.start([path = pathOf(name)] { QFile::remove(path); });
}

void FileSystemService::setAside(const QString& name) {
    QString newName = name + ".damaged";
    for (int number = 2; isWritableFileExist(newName); ++number)
        newName = name + ".damaged-" + QString::number(number);
    QFile::rename(pathOf(name), pathOf(newName));

    if (isWritableFileExist(name))
        stillToSetAside.insert(name);
    else
        stillToSetAside.remove(name);
}

QString FileSystemService::pathOf(const QString& name) const {
    return runtime.storageDirectory().filePath(name);
}

} // namespace tavik
