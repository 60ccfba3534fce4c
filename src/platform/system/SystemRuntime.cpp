/*
 * Carries out the runtime's services by handing them to Qt's own classes, apart from sound, which
 * comes from a module loaded at run time. The first playSound above zero volume fetches the player
 * through loadSoundPlayer, and later calls reuse it. Volume travels with each play, so a change
 * affects the sounds started after it.
 */
#include "platform/system/SystemRuntime.h"

#include "platform/runtime/Modules.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace tavik {

namespace {

std::unique_ptr<SoundPlayer> loadSoundPlayer() {
    if (const auto make = reinterpret_cast<MakeSoundPlayer>(findInModule("tavik_sound", MAKE_SOUND_PLAYER)))
        return std::unique_ptr<SoundPlayer>(make());
    qWarning("No sound module could be loaded, so the game plays no sound.");
    return nullptr;
}

} // namespace

SystemRuntime::SystemRuntime() = default;
SystemRuntime::~SystemRuntime() = default;

QDir SystemRuntime::storageDirectory() const {
    // Only names the folder, which may not exist yet.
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
    // Comes before the loading, so a muted run never touches the sound module.
    if (globalVolume <= 0)
        return;
    if (!std::exchange(hasLookedForSounds, true))
        sounds = loadSoundPlayer();
    if (sounds)
        sounds->play(file, globalVolume);
}

void SystemRuntime::openAddress(const QUrl& address) {
    QDesktopServices::openUrl(address);
}

void SystemRuntime::copyPicture(const QByteArray& png) {
    QGuiApplication::clipboard()->setImage(QImage::fromData(png));
}

void SystemRuntime::exit() {
    // Asks the event loop to end with code 0 and returns, so the caller's remaining code still
    // runs.
    QCoreApplication::exit();
}

} // namespace tavik
