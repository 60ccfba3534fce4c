#pragma once

#include "platform/runtime/FileWriter.h"
#include "platform/runtime/OnePerRun.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QString>
#include <QUrl>

namespace tavik {

/// Everything the application asks of the device it runs on.
class Runtime : public OnePerRun<Runtime> {
public:
    virtual ~Runtime() = default;

    /// The application's private directory. It need not exist yet.
    virtual QDir storageDirectory() const = 0;
    virtual QDateTime now() const = 0;
    /// A bare code such as "de".
    virtual QString language() const = 0;
    /// Uniform in [0, 1).
    virtual double random() = 0;

    /// Governs every sound: 0 is silent, 1 is full.
    virtual void setVolume(double volume) = 0;
    virtual void playSound(const QString& file) = 0;

    virtual void openAddress(const QUrl& address) = 0;
    virtual void copyPicture(const QByteArray& png) = 0;
    virtual void exit() = 0;

    /// Writes the saved files, in order, on a thread of its own.
    FileWriter& files() const { return writer; }

private:
    mutable FileWriter writer;
};

} // namespace tavik
