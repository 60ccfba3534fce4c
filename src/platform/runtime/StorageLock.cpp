#include "platform/runtime/StorageLock.h"

#include "platform/runtime/Files.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace tavik {

namespace {

/// Earlier versions kept their claim in this file, and some file systems still need it.
constexpr auto LOCK_FILE = "running.lock";

Q_LOGGING_CATEGORY(files, "tavik.files")

} // namespace

#ifdef Q_OS_UNIX

namespace {

/// The open descriptor that holds the lock, or -1. When the lock call itself fails, its error.
int claim(const QByteArray& path, int flags, int& lockError) {
    FileCalls& calls = FileCalls::current();
    const int descriptor = calls.open(path.constData(), flags | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return -1;
    if (calls.flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return descriptor;
    lockError = errno;
    calls.close(descriptor);
    return -1;
}

/// How often a start takes a claim that a run left behind before it gives up: each try fails only when
/// another start took the file meanwhile.
constexpr int CLAIM_ATTEMPTS = 8;

/// The start time of a process in clock ticks since the boot, where the system tells it; empty elsewhere
/// and for a process that is gone.
QByteArray startTimeOf(qint64 process) {
    const StoredFile status = readStoredFile("/proc/" + QString::number(process) + "/stat");
    // The fields are counted after the process's name in parentheses, which may hold any character.
    const qsizetype nameEnd = status.content.lastIndexOf(')');
    if (status.state != StoredFile::State::Read || nameEnd < 0)
        return {};
    const QList<QByteArray> fields = status.content.mid(nameEnd + 1).simplified().split(' ');
    constexpr int START_TIME = 22 - 3;
    return fields.size() > START_TIME ? fields[START_TIME] : QByteArray();
}

/// What the lock file of a run in that process holds.
QByteArray claimOf(qint64 process) {
    return "Tavik Quiz\nprocess " + QByteArray::number(process) + "\nstarted " + startTimeOf(process) +
           "\nboot " + QSysInfo::bootUniqueId() + "\nhost " + QSysInfo::machineHostName().toUtf8() + "\n";
}

/// Whether the claim is one that a running process of this boot on this host made: all it names must
/// match, since a process id alone may have passed to another process since.
bool isLive(const QByteArray& claim) {
    const QList<QByteArray> lines = claim.split('\n');
    if (lines.size() < 2 || !lines[1].startsWith("process "))
        return false;
    bool isNumber = false;
    const qint64 process = lines[1].mid(8).toLongLong(&isNumber);
    // Zero and negative ids would name groups of processes.
    if (!isNumber || process <= 0 || process > INT_MAX)
        return false;
    const bool isRunning = kill(pid_t(process), 0) == 0 || errno == EPERM;
    return isRunning && claim == claimOf(process);
}

/// Between the lock file's name and six random letters or digits in the names of the files that a claim
/// is written to and a stale one is moved to, as in those of the saved files' replacements.
constexpr auto BESIDE = ".tavik-partial-";

QByteArray nameBeside(const QString& path) {
    static constexpr char LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = QFile::encodeName(path) + BESIDE;
    for (int letter = 0; letter < 6; ++letter)
        name += LETTERS[QRandomGenerator::global()->bounded(int(sizeof(LETTERS) - 1))];
    return name;
}

/// Deletes what starts that were killed while they claimed the directory left beside the lock file. One
/// that holds a live claim belongs to a start under way, which may still need it.
void removeLeftClaims(const QDir& directory) {
    FileCalls& calls = FileCalls::current();
    const QRegularExpression pattern("^" + QRegularExpression::escape(LOCK_FILE + QString(BESIDE)) +
                                     "[A-Za-z0-9]{6}$");
    for (const QString& entry : calls.list(directory.absolutePath())) {
        if (!pattern.match(entry).hasMatch())
            continue;
        const StoredFile found = readStoredFile(directory.filePath(entry));
        if (found.state != StoredFile::State::Unfit && !isLive(found.content))
            calls.unlink(QFile::encodeName(directory.filePath(entry)).constData());
    }
}

/// Writes the claim whole to a new file beside the lock file, and says its name; empty when it cannot,
/// with errno saying why when the file could not be made.
QByteArray writeBeside(const QString& path, const QByteArray& claim) {
    FileCalls& calls = FileCalls::current();
    const QByteArray name = nameBeside(path);
    const int descriptor = calls.open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return {};
    bool isWritten = true;
    for (qsizetype done = 0; isWritten && done < claim.size();) {
        const long count = calls.write(descriptor, claim.constData() + done, long(claim.size() - done));
        isWritten = count > 0 || (count < 0 && errno == EINTR);
        done += std::max(count, 0L);
    }
    isWritten = isWritten && (calls.sync(descriptor) == 0 || errno == EINVAL);
    isWritten = calls.close(descriptor) == 0 && isWritten;
    if (isWritten)
        return name;
    calls.unlink(name.constData());
    errno = EIO;
    return {};
}

enum class TakeOver { Done, LiveClaim };

/// Deletes the stale claim that was found, unless a live one has taken its place since: moving it is
/// what only one start can do, and what was moved is then checked.
TakeOver takeOver(const QString& path, const StoredFile& judged) {
    FileCalls& calls = FileCalls::current();
    const QByteArray name = QFile::encodeName(path);
    const QByteArray aside = nameBeside(path);
    if (calls.rename(name.constData(), aside.constData()) != 0)
        return TakeOver::Done; // Gone already, or it cannot be moved, which the next try finds.
    const StoredFile moved = readStoredFile(QFile::decodeName(aside));
    if (moved.state == judged.state && moved.content == judged.content) {
        calls.unlink(aside.constData());
        return TakeOver::Done;
    }
    // Another start put its claim in place of the stale one in the meantime.
    if (calls.link(aside.constData(), name.constData()) == 0)
        calls.unlink(aside.constData());
    return TakeOver::LiveClaim;
}

} // namespace

StorageLock::StorageLock(const QDir& directory) {
    makeDirectories(directory.absolutePath());
    int lockError = 0;
    // Locking the directory itself needs no room on the disk and leaves nothing behind.
    descriptor = claim(QFile::encodeName(directory.absolutePath()), O_RDONLY | O_DIRECTORY, lockError);
    if (descriptor >= 0) {
        FileCalls::current().unlink(QFile::encodeName(directory.filePath(LOCK_FILE)).constData());
        return;
    }
    if (lockError != EWOULDBLOCK) {
        // A network file system may lock only files that are open for writing.
        descriptor = claim(QFile::encodeName(directory.filePath(LOCK_FILE)), O_RDWR | O_CREAT, lockError);
    }
    isRefused = lockError == EWOULDBLOCK;
    if (descriptor >= 0 || isRefused || lockError == 0)
        return;
    qCWarning(files, "%s cannot be locked (%s), so a lock file in it keeps out a second copy of the game.",
              qPrintable(QDir::toNativeSeparators(directory.absolutePath())),
              qUtf8Printable(qt_error_string(lockError)));
    claimByFile(directory);
}

StorageLock::~StorageLock() {
    FileCalls& calls = FileCalls::current();
    if (descriptor >= 0)
        calls.close(descriptor);
    if (ownClaim.isEmpty())
        return;
    const StoredFile found = readStoredFile(lockPath);
    if (found.state == StoredFile::State::Read && found.content == ownClaim)
        calls.unlink(QFile::encodeName(lockPath).constData());
}

void StorageLock::claimByFile(const QDir& directory) {
    FileCalls& calls = FileCalls::current();
    const QString path = directory.filePath(LOCK_FILE);
    const QByteArray name = QFile::encodeName(path);
    const QByteArray claim = claimOf(getpid());
    for (int attempt = 0; attempt < CLAIM_ATTEMPTS; ++attempt) {
        const QByteArray written = writeBeside(path, claim);
        if (written.isEmpty()) {
            if (errno == EEXIST)
                continue;
            if (errno == EACCES || errno == EPERM || errno == EROFS)
                return; // Where no file can be made, no copy can save one.
            break;
        }
        const bool isLinked = calls.link(written.constData(), name.constData()) == 0;
        const int error = errno;
        calls.unlink(written.constData());
        if (isLinked) {
            lockPath = path;
            ownClaim = claim;
            removeLeftClaims(directory);
            return;
        }
        if (error == ENOENT)
            continue; // Another start that holds the file removed this one as left over.
        if (error != EEXIST)
            break;
        const StoredFile found = readStoredFile(path);
        if (found.state == StoredFile::State::Missing)
            continue;
        // An empty file is left by the lock call on the file, which holds nothing here.
        if ((found.state == StoredFile::State::Read && isLive(found.content)) ||
            takeOver(path, found) == TakeOver::LiveClaim) {
            isRefused = true;
            return;
        }
    }
    isRefused = true;
    qCWarning(files, "No lock file can be made in %s, so the game takes it for held by another copy.",
              qPrintable(QDir::toNativeSeparators(directory.absolutePath())));
}

#else

StorageLock::StorageLock(const QDir& directory) {
    directory.mkpath(".");
    claimByFile(directory);
}

StorageLock::~StorageLock() = default;

void StorageLock::claimByFile(const QDir& directory) {
    lock.emplace(directory.filePath(LOCK_FILE));
    lock->setStaleLockTime(0);
    if (lock->tryLock())
        return;
    if (lock->error() == QLockFile::PermissionError)
        return; // Where no file can be made, no copy can save one.
    if (lock->error() == QLockFile::LockFailedError) {
        qint64 process = 0;
        QString host;
        QString application;
        // A claim that cannot be read, or that was made on another device, proves nothing.
        if (lock->getLockInfo(&process, &host, &application) && host == QSysInfo::machineHostName()) {
            isRefused = true;
            return;
        }
        lock->removeStaleLockFile();
        if (lock->tryLock() || lock->error() == QLockFile::PermissionError)
            return;
    }
    isRefused = true;
    qCWarning(files, "No lock file can be made in %s, so the game takes it for held by another copy.",
              qPrintable(QDir::toNativeSeparators(directory.absolutePath())));
}

#endif

} // namespace tavik
