/*
 * Serves the game's requests to the device through Qt: storage folder, time, language, chance,
 * sound, addresses, clipboard and quitting. The state kept here concerns sound, where setVolume
 * stores a level that playSound reads at each play. The first audible sound loads the player from
 * a separate module, and without that module the run goes on in silence.
 */
#include "platform/runtime/SystemRuntime.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QImage>
#include <QLibrary>
#include <QLocale>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace tavik {

namespace {

/// Beside the executable in a build, and in the application's own library folder once installed. A
/// module once loaded stays for the rest of the run.
std::unique_ptr<SoundPlayer> loadSoundPlayer() {
    const QDir executables(QCoreApplication::applicationDirPath());
    for (const QString& folder : {executables.path(), executables.filePath(TAVIK_MODULE_DIR)}) {
        QLibrary module(QDir(folder).filePath("tavik_sound"));
        // Resolving loads the module on demand and gives null when the file or the symbol is
        // absent, so the search moves on to the next folder.
        if (const auto make = reinterpret_cast<MakeSoundPlayer>(module.resolve(MAKE_SOUND_PLAYER)))
            return std::unique_ptr<SoundPlayer>(make());
    }
    qWarning("The sound module is missing, so the game plays no sound.");
    return nullptr;
}

} // namespace

SystemRuntime::SystemRuntime() = default;
SystemRuntime::~SystemRuntime() = default;

QDir SystemRuntime::storageDirectory() const {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QDateTime SystemRuntime::now() const {
    return QDateTime::currentDateTime();
}

QString SystemRuntime::language() const {
    const QLocale::Language language = QLocale::system().language();
    // The C locale names no language, so it counts as English and gives "en".
    return QLocale::languageToCode(language == QLocale::C ? QLocale::English : language);
}

double SystemRuntime::random() {
    return QRandomGenerator::global()->generateDouble();
}

void SystemRuntime::setVolume(double volume) {
    globalVolume = volume;
}

void SystemRuntime::playSound(const QString& file) {
    if (globalVolume <= 0)
        return;
    // The flag is set before the attempt, so a failed load is neither repeated nor warned of
    // again.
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
    QCoreApplication::exit();
}

} // namespace tavik
