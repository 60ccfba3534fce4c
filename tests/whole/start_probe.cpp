// Starts the game as its executable does, in the schedule that once left a window dead to every tap: the
// early threads' work has run to its end, and a thread that touched Qt is still alive, when the
// application is made. Exits with 0 at the first press that reaches the application, and with 1 when
// none has come within a minute.

#include "Tavik.h"
#include "platform/system/SystemRuntime.h"

#include <QApplication>
#include <QTimer>

#include <future>
#include <thread>

/// Fontconfig and the desktop's message bus keep buffers for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus";
}

namespace {

class FirstPress : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            QCoreApplication::exit(0);
        return false;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    tavik::Tavik::StartAhead ahead = tavik::Tavik::startAhead();
    ahead.packs.packs.wait();
    if (ahead.systemFonts.valid())
        ahead.systemFonts.wait();

    std::promise<void> touched;
    std::promise<void> made;
    std::thread early([&] {
        const QObject object;
        touched.set_value();
        made.get_future().wait();
    });
    touched.get_future().wait();
    QApplication application(argc, argv);
    made.set_value();
    early.join();

    tavik::SystemRuntime runtime;
    tavik::Tavik game(runtime, QSize(480, 800), tavik::Tavik::onDeviceServices, std::move(ahead.packs));
    game.stage().setWindowTitle("Tavik Quiz");
    game.stage().present();
    FirstPress firstPress;
    application.installEventFilter(&firstPress);
    QTimer::singleShot(std::chrono::minutes(1), [] { QCoreApplication::exit(1); });
    return QApplication::exec();
}
