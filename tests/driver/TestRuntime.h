#pragma once

#include "platform/runtime/Runtime.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace tavik {

/// A device with a temporary storage directory and a clock that stands still. What would reach the
/// player's senses or the browser is only noted down.
class TestRuntime : public Runtime {
public:
    /// Before the storage goes.
    ~TestRuntime() override { files().await(); }

    QDir storageDirectory() const override {
        if (beforeStorageAccess)
            beforeStorageAccess();
        return storage;
    }
    QDateTime now() const override { return clock; }
    QString language() const override { return deviceLanguage; }
    double random() override { return nextRandom ? nextRandom() : dice.generateDouble(); }

    void setVolume(double newVolume) override { volume = newVolume; }
    void playSound(const QString& file) override {
        Q_ASSERT(QFileInfo::exists(file));
        if (volume > 0)
            heard.append(QFileInfo(file).baseName());
    }

    void openAddress(const QUrl& address) override {
        opened.append(QString::fromLatin1(address.toEncoded()));
    }
    void copyPicture(const QByteArray& png) override { clipboard = png; }
    void exit() override { hasExited = true; }

    QTemporaryDir home;
    QDir storage{home.filePath("storage")};
    std::function<void()> beforeStorageAccess;
    QDateTime clock{QDate(2014, 3, 5), QTime(15, 30)};
    QString deviceLanguage = "en";
    std::function<double()> nextRandom;
    QRandomGenerator dice{1};

    double volume = 1;
    QStringList heard;
    QStringList opened;
    QByteArray clipboard;
    bool hasExited = false;
};

} // namespace tavik
