/*
 * Holds back Qt's messages while the application is made, and turns its fatal complaint about
 * platform plugins into one line with the likely cause. The constructor installs holdBack, which
 * stores messages in the single Watching of the process; the destructor restores the earlier
 * handler and replays them in order. On the fatal message, whyUnreachable works out from the
 * arguments and the environment which platforms Qt tried, and looks for their plugins and sockets.
 * One mutex covers the shared state, since other threads may log meanwhile. Outside desktop Linux,
 * making and ending the watch does nothing.
 */
#include "platform/system/DisplayWatch.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavik {

namespace {

/// A message of Qt's, held back with what it came with.
struct Said {
    QtMsgType type;
    // The context hands over bare pointers that need not outlast the handler's call, so the texts
    // are copied; nullopt keeps a null pointer apart from an empty text.
    std::optional<std::string> file;
    int line;
    std::optional<std::string> function;
    std::optional<std::string> category;
    QString message;
};

/// What the watch holds, which lives as long as the process, since a thread may log as the watch ends.
struct Watching {
    std::mutex guard;
    bool isOn = false;
    QString applicationName;
    QByteArrayList arguments;
    QtMessageHandler previous = nullptr;
    std::vector<Said> said;

    static Watching& one() {
        static Watching watching;
        return watching;
    }
};

std::optional<std::string> copied(const char* text) {
    return text ? std::optional<std::string>(text) : std::nullopt;
}

const char* orNull(const std::optional<std::string>& text) {
    return text ? text->c_str() : nullptr;
}

// Empties the list before it replays, so that a message is passed on once. The caller must hold
// the guard.
void passOn(Watching& watching) {
    for (const Said& said : std::exchange(watching.said, {})) {
        const QMessageLogContext context(orNull(said.file), said.line, orNull(said.function),
                                         orNull(said.category));
        watching.previous(said.type, context, said.message);
    }
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    Watching& watching = Watching::one();
    const std::lock_guard lock(watching.guard);
    // A thread may have entered this handler just before the destructor removed it, and then
    // waited for the guard. Its message goes straight on, after those that were held.
    if (!watching.isOn) {
        watching.previous(type, context, message);
        return;
    }
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
        const QByteArray line =
            DisplayWatch::whyUnreachable(watching.applicationName, watching.arguments).toLocal8Bit();
        std::fprintf(stderr, "%s\n", line.constData());
        // Leaves without running static destructors or exit handlers, since the application is
        // only half made. Standard error is unbuffered, so the line is already out.
        std::_Exit(EXIT_FAILURE);
    }
    if (type == QtFatalMsg) { // Not one that this watches for: as Qt says it.
        // The held messages go first to keep the order, as Qt ends the process once the handler
        // returns from a fatal message.
        passOn(watching);
        watching.previous(type, context, message);
        return;
    }
    watching.said.push_back({type, copied(context.file), context.line, copied(context.function),
                             copied(context.category), message});
}

/// The value after an argument of Qt's, which may also start with two dashes.
QByteArray valueAfter(const QByteArrayList& arguments, const QByteArray& name) {
    // Starts past the program's name and stops before the last argument, which has no value after
    // it. For "app -platform xcb" the name "platform" gives "xcb"; the first match wins, and no
    // match gives an empty value.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
        if (arguments[i] == '-' + name || arguments[i] == "--" + name)
            return arguments[i + 1];
    return {};
}

QStringList platformFolders(const QByteArrayList& arguments) {
    QStringList folders;
    if (const QByteArray given = valueAfter(arguments, "platformpluginpath"); !given.isEmpty())
        folders.append(QFile::decodeName(given));
    if (const QString given = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !given.isEmpty())
        folders.append(given);
    // These are roots of plugin folders, unlike the two above, which name the platform folder
    // itself: "/a:/b" adds "/a/platforms" and "/b/platforms".
    for (const QString& path :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders.append(path + "/platforms");
    folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
    return folders;
}

/// Whether one of the plugins where Qt looks for its platforms has that name among its keys, which Qt
/// reads without loading the plugin.
bool isInstalled(const QByteArray& platform, const QByteArrayList& arguments) {
    const QString wanted = QString::fromLatin1(platform);
    for (const QString& folder : platformFolders(arguments)) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            // A file that is no Qt plugin has empty metadata, so it yields no keys and is passed
            // over.
            const QJsonArray keys = QPluginLoader(file.filePath())
                                        .metaData()
                                        .value("MetaData")
                                        .toObject()
                                        .value("Keys")
                                        .toArray();
            if (std::ranges::any_of(keys, [&](const QJsonValue& key) {
                    return key.toString().compare(wanted, Qt::CaseInsensitive) == 0;
                }))
                return true;
        }
    }
    return false;
}

// Rules out one cause after another: a missing plugin, no folder for the socket, no socket. The
// last sentence holds only because the earlier checks have passed, so their order matters.
QString whyNoWayland(const QString& application, const QByteArray& platform,
                     const QByteArrayList& arguments) {
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY", "wayland-0");
    const QString cannot = QString("%1 cannot reach the Wayland display %2: ").arg(application, name);
    if (!isInstalled(platform, arguments))
        return cannot +
               QString("Qt's Wayland platform is not installed (on Debian, the package qt6-wayland); "
                       "install it, or start %1 under XWayland with QT_QPA_PLATFORM=xcb.")
                   .arg(application);
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isRelativePath(name) && folder.isEmpty())
        return cannot + "XDG_RUNTIME_DIR names no folder to find its socket in.";
    // A relative name lies in the runtime folder, so "wayland-0" with "/run/user/1000" gives
    // "/run/user/1000/wayland-0"; an absolute one is the socket's own path.
    const QString socket = QDir::isRelativePath(name) ? folder + '/' + name : name;
    std::error_code unknown;
    // With an error code the check throws nothing, and a path that cannot be examined counts as
    // having no socket.
    if (!std::filesystem::is_socket(QFile::encodeName(socket).toStdString(), unknown))
        return cannot + QString("there is no compositor's socket at %1.").arg(socket);
    return cannot + QString("the compositor at %1 does not accept its connection.").arg(socket);
}

} // namespace

// Elsewhere the system always has a display, and its platform is no X11 or Wayland.
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)

DisplayWatch::DisplayWatch(const QString& applicationName, std::span<char* const> arguments) {
    Watching& watching = Watching::one();
    // Held until the earlier handler is stored, so a thread that logs as soon as holdBack is
    // installed waits instead of finding no handler to pass on to.
    const std::lock_guard lock(watching.guard);
    watching.applicationName = applicationName;
    // The state outlives each watch, so the arguments of an earlier one must go first.
    watching.arguments.clear();
    for (const char* argument : arguments)
        watching.arguments.append(argument);
    watching.isOn = true;
    watching.previous = qInstallMessageHandler(holdBack);
}

DisplayWatch::~DisplayWatch() {
    Watching& watching = Watching::one();
    const std::lock_guard lock(watching.guard);
    qInstallMessageHandler(watching.previous);
    watching.isOn = false;
    passOn(watching);
}

#else

DisplayWatch::DisplayWatch(const QString& /*applicationName*/, std::span<char* const> /*arguments*/) {}
DisplayWatch::~DisplayWatch() = default;

#endif

QString DisplayWatch::whyUnreachable(const QString& applicationName, const QByteArrayList& arguments) {
    // The platforms that Qt tries in turn: those chosen, else Wayland where the session suggests it, and X11.
    QByteArray platforms = valueAfter(arguments, "platform");
    if (platforms.isEmpty())
        platforms = qgetenv("QT_QPA_PLATFORM");
    const bool chosen = !platforms.isEmpty();
    const bool suggestsWayland =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (!chosen)
        platforms = suggestsWayland ? "wayland;xcb" : "xcb";

    // The first entry that yields a reason ends the search; one that yields none leaves the word
    // to the next.
    for (const QByteArray& entry : platforms.split(';')) {
        const qsizetype options = entry.indexOf(':');
        // Cuts off the platform's options and evens out the spelling, so " Wayland-EGL:x" is
        // compared as "wayland-egl".
        const QByteArray platform = (options < 0 ? entry : entry.first(options)).trimmed().toLower();
        if (platform.isEmpty())
            continue;
        if (platform == "xcb") {
            QByteArray display = valueAfter(arguments, "display");
            if (display.isEmpty())
                display = qgetenv("DISPLAY");
            if (!display.isEmpty())
                return QString("%1 cannot reach the display %2: no X server there accepts its connection.")
                    .arg(applicationName, QString::fromLocal8Bit(display));
            // Where X11 was only the default, an unset DISPLAY is no reason by itself: the loop
            // runs out, and the closing message names both variables.
            if (chosen)
                return QString("%1 cannot reach an X display, since DISPLAY names none: name one, such as "
                               "DISPLAY=:0, or choose another of Qt's platforms with QT_QPA_PLATFORM.")
                    .arg(applicationName);
        } else if (platform.startsWith("wayland")) {
            // If only XDG_SESSION_TYPE suggested Wayland, no Wayland display was named, so the
            // entry is skipped. With DISPLAY=:1 the answer then tells of the X display :1.
            if (chosen || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
                return whyNoWayland(applicationName, platform, arguments);
        } else if (!isInstalled(platform, arguments)) {
            return QString("%1 cannot show its window: Qt's platform %2 is not installed.")
                .arg(applicationName, QString::fromLatin1(platform));
        } else {
            return QString("%1 cannot show its window: Qt's platform %2 did not start.")
                .arg(applicationName, QString::fromLatin1(platform));
        }
    }
    return QString(
               "%1 needs a graphical display, and neither DISPLAY nor WAYLAND_DISPLAY names one: start it on "
               "a desktop, or choose how Qt shows it with QT_QPA_PLATFORM, such as QT_QPA_PLATFORM=vnc.")
        .arg(applicationName);
}

} // namespace tavik
