/*
 * Starts the game: work that can run ahead begins first, then the application, the storage lock
 * and the game itself, and the event loop runs until the end. A second run on the same storage
 * stops at the lock with a warning and a failure code.
 */
#include "Tavik.h"
#include "platform/runtime/StorageLock.h"
#include "platform/system/DisplayWatch.h"
#include "platform/system/SystemRuntime.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

#include <optional>

int main(int argc, char* argv[]) {
    tavik::Tavik::StartAhead ahead = tavik::Tavik::startAhead();
    // Made before QApplication, which may take the arguments it knows out of argv. The watch spans
    // only that constructor and is dropped right after it.
    std::optional<tavik::DisplayWatch> watch(std::in_place, "Tavik Quiz",
                                             std::span(argv, static_cast<std::size_t>(argc)));
    QApplication application(argc, argv);
    watch.reset();
    QApplication::setOrganizationName("Vendral");
    QApplication::setApplicationName("Tavik Quiz");
    QApplication::setDesktopFileName("tavik-quiz");

    tavik::SystemRuntime runtime;
    // Declared before the game, so it is destroyed after it: the storage stays locked until the
    // game is gone.
    const tavik::StorageLock lock(runtime.storageDirectory());
    if (lock.isHeldByAnotherRun()) {
        if (lock.holdingHost().isEmpty())
            qWarning("Tavik Quiz is already running.");
        else
            qWarning("Tavik Quiz is already running on %s.", qUtf8Printable(lock.holdingHost()));
        // What is read ahead uses the application's threads until it is done.
        ahead.packs.packs.wait();
        ahead.systemFonts.wait();
        return EXIT_FAILURE;
    }

    const QScreen& screen = *QApplication::primaryScreen();
    const QSize window =
        tavik::Stage::windowSizeFor(screen.size(), screen.availableSize(), screen.devicePixelRatio());
    // The game takes over the packs being read ahead, and the runtime it refers to outlives it.
    tavik::Tavik game(runtime, window, tavik::Tavik::onDeviceServices, std::move(ahead.packs));
    game.stage().setWindowTitle(QApplication::applicationName());
    // Rendering the icon would hold up the first frame.
    QObject::connect(&game.stage(), &tavik::Stage::firstFrameShown,
                     [] { QApplication::setWindowIcon(QIcon(":/art/icon.svg")); });
    game.stage().present();
    return QApplication::exec();
}
