#include "platform/runtime/SystemRuntime.h"

#include <QAudioDevice>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QMediaDevices>
#include <QRandomGenerator>
#include <QSoundEffect>
#include <QStandardPaths>

namespace tavik {

SystemRuntime::SystemRuntime() {
    // A finished effect sometimes keeps its stream open, which would wake the application for ever.
    quiet.setSingleShot(true);
    quiet.setInterval(std::chrono::seconds(3));
    quiet.callOnTimeout([this] {
        for (const auto& [file, effect] : effects)
            effect->stop();
    });
}

SystemRuntime::~SystemRuntime() = default;

QDir SystemRuntime::storageDirectory() const {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QDateTime SystemRuntime::now() const {
    return QDateTime::currentDateTime();
}

QString SystemRuntime::language() const {
    const QLocale::Language language = QLocale::system().language();
    return QLocale::languageToCode(language == QLocale::C ? QLocale::English : language);
}

double SystemRuntime::random() {
    return QRandomGenerator::global()->generateDouble();
}

void SystemRuntime::setVolume(double volume) {
    globalVolume = volume;
}

void SystemRuntime::playSound(const QString& file) {
    // Without a device QSoundEffect warns and then claims to be playing for ever.
    if (globalVolume <= 0 || QMediaDevices::defaultAudioOutput().isNull())
        return;
    auto& effect = effects[file];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl("qrc" + file));
    }
    effect->setVolume(static_cast<float>(globalVolume));
    effect->stop();
    effect->play();
    quiet.start();
}

void SystemRuntime::openAddress(const QUrl& address) {
    QDesktopServices::openUrl(address);
}

void SystemRuntime::copyPicture(const QByteArray& png) {
    QGuiApplication::clipboard()->setImage(QImage::fromData(png));
}

void SystemRuntime::exit() {
    QCoreApplication::exit();
}

} // namespace tavik
