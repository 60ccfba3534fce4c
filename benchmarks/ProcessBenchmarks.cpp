/*
 * Measures the start, peak memory and idle wake-ups of separate programs, which have to lie beside
 * the benchmark executable. For each sample a Launch brings up a Display, starts the program on it
 * and times it until a pixel changes; then the chosen figure is read and both processes are ended.
 * The empty window is registered before the game, whose start and memory are judged against its
 * medians.
 */
#include "Measure.h"
#include "platform/runtime/Files.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

namespace tavik {

// The real executable beside an empty window, each watched from outside on an X server of its own.
namespace {

/// An X server whose pixels can be read as they are drawn.
class Display {
public:
    // With -displayfd 1 the server picks a free display number and prints it once it is ready, so
    // one line of output gives both the name and the signal to go on. -fbdir keeps the screen in a
    // file, whose last four bytes are the bottom right pixel.
    Display() {
        server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "480x800x24", "-br", "-nocursor", "-fbdir",
                              directory.path()});
        if (!server.waitForReadyRead())
            qFatal("Xvfb did not start");
        name = ':' + server.readLine().trimmed();
        screen.open(QIODevice::ReadOnly);
        lastPixel = screen.map(screen.size() - 4, 4);
    }
    ~Display() {
        server.terminate();
        server.waitForFinished();
    }

    void awaitDrawing() const {
        // -br leaves the screen black, so this byte stays 0 until the program paints that corner.
        // The window has to reach it, with a colour that is not 0 here.
        for (const QDeadlineTimer deadline(30'000); lastPixel[1] == 0; QThread::usleep(200)) {
            if (deadline.hasExpired())
                qFatal("Nothing was drawn");
        }
    }

    QTemporaryDir directory;
    QString name;

private:
    QProcess server;
    QFile screen{directory.filePath("Xvfb_screen0")};
    const volatile uchar* lastPixel = nullptr;
};

/// One run of a program, with an empty home directory.
class Launch {
public:
    explicit Launch(const QString& program) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The benchmark sets the offscreen platform for itself, and the program would inherit it.
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("DISPLAY", display.name);
        for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            environment.insert(variable, display.directory.path());
        process.setProcessEnvironment(environment);
        millisecondsToFirstFrame = millisecondsOf([&] {
            process.start(QCoreApplication::applicationDirPath() + u'/' + program, {});
            display.awaitDrawing();
        });
    }
    ~Launch() {
        // This runs before the members are destroyed, so the program is gone before its X server.
        process.kill();
        process.waitForFinished();
    }

    double peakMegabytes() const {
        QThread::msleep(500);
        // VmHWM is the highest resident size so far, in kB; 92160 gives 90.
        return sumOf("VmHWM", procDirectory()) / 1024;
    }

    double wakeUpsAtRest() const {
        QThread::sleep(2);
        const double before = contextSwitches();
        QThread::sleep(10);
        return contextSwitches() - before;
    }

    double millisecondsToFirstFrame = 0;

private:
    QString procDirectory() const { return "/proc/" + QString::number(process.processId()); }

    // Adds up the fields whose names end in the given text: "ctxt_switches" matches the voluntary
    // and the nonvoluntary count, so 120 and 5 give 125. A status that cannot be read, such as
    // that of a thread just ended, counts as 0.
    static double sumOf(const QString& field, const QString& directory) {
        const QString status = readFile(directory + "/status").value_or(QByteArray());
        double sum = 0;
        for (const auto& match : QRegularExpression(field + R"(:\s*(\d+))").globalMatch(status))
            sum += match.captured(1).toDouble();
        return sum;
    }

    double contextSwitches() const {
        double switches = 0;
        for (const QFileInfo& thread :
             QDir(procDirectory() + "/task").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            switches += sumOf("ctxt_switches", thread.filePath());
        return switches;
    }

    Display display;
    QProcess process;
};

template <class Figure>
std::function<Sampler()> ofEachLaunch(const char* program, Figure figure) {
    // std::invoke takes the data member and the member functions alike, and double{} copies the
    // figure before the temporary Launch is destroyed.
    return [=] { return [=] { return double{std::invoke(figure, Launch(program))}; }; };
}

} // namespace

void registerProcessBenchmarks() {
    constexpr auto EMPTY = "tavik_empty_window";
    constexpr auto GAME = "tavik";

    const Baseline start =
        measure("Start: empty window", "ms", 15, ofEachLaunch(EMPTY, &Launch::millisecondsToFirstFrame));
    measure("Start: home screen", "ms", 15, ofEachLaunch(GAME, &Launch::millisecondsToFirstFrame),
            {start, 1.5});

    const Baseline memory =
        measure("Peak memory: empty window", "MB", 3, ofEachLaunch(EMPTY, &Launch::peakMegabytes));
    measure("Peak memory: home screen", "MB", 3, ofEachLaunch(GAME, &Launch::peakMegabytes), {memory, 1.5});

    measure("Wake-ups in 10 s at rest (target: none)", "", 1, ofEachLaunch(GAME, &Launch::wakeUpsAtRest));
}

} // namespace tavik
