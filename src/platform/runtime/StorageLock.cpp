#include "platform/runtime/StorageLock.h"

#include "platform/runtime/FileWriter.h"
#include "platform/runtime/Files.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSysInfo>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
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

using State = StoredFile::State;

/// How long another computer's claim by its file lasts untouched: a few of its refreshes, so that a busy
/// or slow moment of that computer costs it nothing.
constexpr std::chrono::minutes STALE_AFTER{5};

/// How often a start takes a claim that a run left behind before it gives up: each try fails only when
/// another start took the file meanwhile.
constexpr int CLAIM_ATTEMPTS = 8;

/// Far more than a claim takes.
constexpr qint64 MAX_CLAIM_SIZE = 4096;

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

/// The computer's name as claims give it. Tests name another computer with TAVIK_HOST_NAME.
QByteArray hostName() {
    const QByteArray named = qgetenv("TAVIK_HOST_NAME");
    return named.isEmpty() ? QSysInfo::machineHostName().toUtf8() : named;
}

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

/// What a lock file says of the run that wrote it.
struct Claim {
    qint64 process = 0;
    QByteArray started;
    QByteArray boot;
    QByteArray host;
    /// Whether the run holds a lock for as long as it lives, rather than touching the file while it does.
    bool isByLock = false;
};

QByteArray textOf(const Claim& claim) {
    return "Tavik Quiz\nprocess " + QByteArray::number(claim.process) + "\nstarted " + claim.started +
           "\nboot " + claim.boot + "\nhost " + claim.host + "\nclaimed by " +
           (claim.isByLock ? "lock" : "file") + "\n";
}

/// Nothing for what no run of the game wrote. Earlier versions wrote no last line, and claimed by the file
/// alone.
std::optional<Claim> parse(const QByteArray& text) {
    const QList<QByteArray> lines = text.split('\n');
    const qsizetype count = lines.size();
    if ((count != 6 && count != 7) || lines.front() != "Tavik Quiz" || !lines.back().isEmpty())
        return std::nullopt;
    const char* const fields[] = {"process ", "started ", "boot ", "host "};
    for (int field = 0; field < 4; ++field) {
        if (!lines[field + 1].startsWith(fields[field]))
            return std::nullopt;
    }
    Claim claim;
    bool isNumber = false;
    claim.process = lines[1].mid(8).toLongLong(&isNumber);
    // Zero and negative ids would name groups of processes.
    if (!isNumber || claim.process <= 0 || claim.process > INT_MAX)
        return std::nullopt;
    claim.started = lines[2].mid(8);
    claim.boot = lines[3].mid(5);
    claim.host = lines[4].mid(5);
    if (count == 7) {
        claim.isByLock = lines[5] == "claimed by lock";
        if (!claim.isByLock && lines[5] != "claimed by file")
            return std::nullopt;
    }
    return claim;
}

/// This run's computer and boot.
struct Identity {
    QByteArray host;
    QByteArray boot;
};

/// A process id alone may have passed to another process since.
bool isRunning(const Claim& claim) {
    const bool exists = kill(pid_t(claim.process), 0) == 0 || errno == EPERM;
    return exists && startTimeOf(claim.process) == claim.started;
}

timespec modifiedOf(const struct stat& status) {
#ifdef Q_OS_DARWIN
    return status.st_mtimespec;
#else
    return status.st_mtim;
#endif
}

std::chrono::nanoseconds between(timespec earlier, timespec later) {
    return std::chrono::seconds(later.tv_sec - earlier.tv_sec) +
           std::chrono::nanoseconds(later.tv_nsec - earlier.tv_nsec);
}

/// Whether the name stands for that file.
bool isAt(const QByteArray& name, const struct stat& file) {
    struct stat found {};
    return FileCalls::current().lstat(name.constData(), &found) == 0 && found.st_dev == file.st_dev &&
           found.st_ino == file.st_ino;
}

/// What stands under the name of a claim.
struct Found {
    State state = State::Missing;
    QByteArray content;
    timespec modified{};
    /// Whether a run holds the file's lock; nothing where that cannot be told.
    std::optional<bool> isLocked;

    bool isSameAs(const Found& other) const { return state == other.state && content == other.content; }
};

/// Reads a claim without ever blocking on a special file, and tries its lock.
Found readClaim(const QByteArray& name) {
    FileCalls& calls = FileCalls::current();
    // Without O_NONBLOCK, opening a FIFO would wait for a writer. A network file system may lock only files
    // that are open for writing.
    constexpr int FLAGS = O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC;
    int descriptor = calls.open(name.constData(), O_RDWR | FLAGS, 0);
    if (descriptor < 0 && errno != ENOENT && errno != ELOOP)
        descriptor = calls.open(name.constData(), O_RDONLY | FLAGS, 0);
    if (descriptor < 0)
        return {errno == ENOENT || errno == ENOTDIR ? State::Missing
                : errno == ELOOP                    ? State::Unfit
                                                    : State::OutOfReach};
    const auto closing = qScopeGuard([&calls, descriptor] { calls.close(descriptor); });
    struct stat status {};
    if (calls.fstat(descriptor, &status) != 0)
        return {State::OutOfReach};
    if (!S_ISREG(status.st_mode) || status.st_size > MAX_CLAIM_SIZE)
        return {State::Unfit};
    Found found{State::Read, {}, modifiedOf(status)};
    if (calls.flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        found.isLocked = false; // Let go with the descriptor.
    else if (errno == EWOULDBLOCK)
        found.isLocked = true;
    const auto content = readToEnd(descriptor, qsizetype(status.st_size), MAX_CLAIM_SIZE);
    if (!content)
        return {State::OutOfReach};
    if (content->size() > MAX_CLAIM_SIZE)
        return {State::Unfit};
    found.content = *content;
    return found;
}

struct Verdict {
    bool isLive = false;
    /// The host of a live claim's run, where that is another one.
    QByteArray otherHost;
};

/// Whether the claim found is one of a run that still holds the directory. `now` is by the file
/// system's clock, which is the one that dates the claim.
Verdict judge(const Found& found, const Identity& self, timespec now) {
    const std::optional<Claim> claim = found.state == State::Read ? parse(found.content) : std::nullopt;
    const QByteArray otherHost = claim && claim->host != self.host ? claim->host : QByteArray();
    // A lock ends with its run, whatever the file holds.
    if (found.isLocked == true)
        return {true, otherHost};
    if (!claim || (claim->isByLock && found.isLocked == false))
        return {};
    if (claim->host == self.host)
        return {claim->boot == self.boot && isRunning(*claim)};
    // Another computer's process cannot be asked after. Where nothing locks, its lock cannot be tried
    // either, so its run may still hold the directory; a run without a lock touches its file while it lives.
    return {claim->isByLock || between(found.modified, now) < STALE_AFTER, otherHost};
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
void removeLeftClaims(const QDir& directory, const Identity& self, timespec now) {
    FileCalls& calls = FileCalls::current();
    const QRegularExpression pattern("^" + QRegularExpression::escape(LOCK_FILE + QString(BESIDE)) +
                                     "[A-Za-z0-9]{6}$");
    for (const QString& entry : calls.list(directory.absolutePath())) {
        if (!pattern.match(entry).hasMatch())
            continue;
        const QByteArray name = QFile::encodeName(directory.filePath(entry));
        const Found found = readClaim(name);
        if (found.state != State::Unfit && !judge(found, self, now).isLive)
            calls.unlink(name.constData());
    }
}

bool isWithoutLinks(int error) {
    return error == EPERM || error == EXDEV || error == EMLINK || error == ENOSYS || error == EOPNOTSUPP ||
           error == ENOTSUP;
}

/// A claim written whole to a new file.
struct ClaimFile {
    /// Open for as long as it holds the file's lock, -1 otherwise.
    int descriptor = -1;
    QByteArray text;
    bool isByLock = false;
    struct stat status {};
};

/// Makes the file, which must be new, locks it where the system can and writes the claim whole, which
/// says how the run holds the directory. Nothing when it cannot, with errno saying why: EEXIST when the
/// name was taken, EAGAIN when another start was reading the new file, and another try may do.
/// `lockError` is the lock call's.
std::optional<ClaimFile> makeClaimFile(const QByteArray& name, Claim claim, bool hasLock, int& lockError) {
    FileCalls& calls = FileCalls::current();
    const int descriptor = calls.open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return std::nullopt;
    // Where the directory is locked too, a start that can lock only files still tells the run's claim by it.
    lockError = calls.flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    ClaimFile file;
    claim.isByLock = file.isByLock = hasLock || lockError == 0;
    file.text = textOf(claim);
    bool isWritten = lockError != EWOULDBLOCK;
    for (qsizetype done = 0; isWritten && done < file.text.size();) {
        const long count =
            calls.write(descriptor, file.text.constData() + done, long(file.text.size() - done));
        isWritten = count > 0 || (count < 0 && errno == EINTR);
        done += std::max(count, 0L);
    }
    // A network file system shows another computer only what was synced, and one that locks the directory
    // is not such; to this computer's processes what was written shows at once.
    isWritten = isWritten && (hasLock || calls.sync(descriptor) == 0 || errno == EINVAL);
    const bool isKnown = calls.fstat(descriptor, &file.status) == 0;
    if (isWritten && isKnown && lockError == 0)
        file.descriptor = descriptor;
    else // A network file system may report a failed write only here.
        isWritten = calls.close(descriptor) == 0 && isWritten;
    if (isWritten && isKnown)
        return file;
    // What was made goes, unless another start has put its own claim under the name since.
    if (isKnown && isAt(name, file.status))
        calls.unlink(name.constData());
    errno = lockError == EWOULDBLOCK ? EAGAIN : EIO;
    return std::nullopt;
}

/// How far putting a claim in place came.
struct Putting {
    enum class Outcome {
        Placed,
        /// Another claim stands under the name.
        Taken,
        /// Another start came in between, and another try may do.
        Again,
        Failed,
    };
    Outcome outcome = Outcome::Failed;
    /// When placed.
    ClaimFile file;
    /// By the file system's clock, a moment ago.
    timespec now{};
    /// When it failed.
    int error = 0;
};

/// Puts the claim whole under the name, unless another stands there: written beside and linked, which
/// fails when the name is taken, or where there are no links, made there exclusively and written after.
Putting putClaim(const QString& path, const Claim& claim, bool hasLock, int& lockError) {
    FileCalls& calls = FileCalls::current();
    const QByteArray name = QFile::encodeName(path);
    const QByteArray beside = nameBeside(path);
    std::optional<ClaimFile> file = makeClaimFile(beside, claim, hasLock, lockError);
    if (!file)
        return {errno == EEXIST || errno == EAGAIN ? Putting::Outcome::Again : Putting::Outcome::Failed,
                {},
                {},
                errno};
    const timespec now = modifiedOf(file->status);
    // A link on a network file system may land and still answer an error, so the name itself tells.
    const bool isLinked = calls.link(beside.constData(), name.constData()) == 0;
    const int linkError = errno;
    const bool isPlaced = isLinked || isAt(name, file->status);
    calls.unlink(beside.constData());
    if (isPlaced)
        return {Putting::Outcome::Placed, *file, now};
    if (file->descriptor >= 0)
        calls.close(file->descriptor);
    // Whatever the answer, a file under the name is another claim.
    struct stat status {};
    if (linkError == EEXIST || calls.lstat(name.constData(), &status) == 0)
        return {Putting::Outcome::Taken, {}, now};
    if (linkError == ENOENT) // Another start that holds the file removed this one as left over.
        return {Putting::Outcome::Again, {}, now};
    if (!isWithoutLinks(linkError))
        return {Putting::Outcome::Failed, {}, now, linkError};

    file = makeClaimFile(name, claim, hasLock, lockError);
    if (!file && (errno == EEXIST || errno == EAGAIN))
        return {errno == EEXIST ? Putting::Outcome::Taken : Putting::Outcome::Again, {}, now};
    if (!file)
        return {Putting::Outcome::Failed, {}, now, errno};
    // Until it was written, another start may have taken the empty file for one left behind.
    if (isAt(name, file->status))
        return {Putting::Outcome::Placed, *file, now};
    if (file->descriptor >= 0)
        calls.close(file->descriptor);
    return {Putting::Outcome::Again, {}, now};
}

enum class TakeOver { Done, LiveClaim };

/// Deletes the stale claim that was found, unless a live one has taken its place since: moving it is
/// what only one start can do, and what was moved is then checked.
TakeOver takeOver(const QString& path, const Found& judged) {
    FileCalls& calls = FileCalls::current();
    const QByteArray name = QFile::encodeName(path);
    const QByteArray aside = nameBeside(path);
    if (calls.rename(name.constData(), aside.constData()) != 0)
        return TakeOver::Done; // Gone already, or it cannot be moved, which the next try finds.
    if (readClaim(aside).isSameAs(judged)) {
        calls.unlink(aside.constData());
        return TakeOver::Done;
    }
    // Another start put its claim in place of the stale one in the meantime. Without links it goes back
    // by a rename, which keeps its lock, unless yet another claim stands there by now.
    struct stat status {};
    if (calls.link(aside.constData(), name.constData()) == 0 || calls.lstat(name.constData(), &status) == 0 ||
        errno != ENOENT || calls.rename(aside.constData(), name.constData()) != 0)
        calls.unlink(aside.constData());
    return TakeOver::LiveClaim;
}

} // namespace

StorageLock::StorageLock(const QDir& directory, std::chrono::milliseconds refreshEvery)
    : refreshEvery(refreshEvery) {
    makeDirectories(directory.absolutePath());
    int lockError = 0;
    // Locking the directory itself needs no room on the disk and leaves nothing behind.
    descriptor = claim(QFile::encodeName(directory.absolutePath()), O_RDONLY | O_DIRECTORY, lockError);
    isRefused = lockError == EWOULDBLOCK;
    if (!isRefused)
        claimByFile(directory);
    if (isRefused && descriptor >= 0)
        FileCalls::current().close(std::exchange(descriptor, -1));
}

StorageLock::~StorageLock() {
    refresher.reset();
    FileCalls& calls = FileCalls::current();
    // The next start is to find what the run wrote last, its retries at the end too.
    if (!isRefused)
        awaitFileWriter();
    if (!ownClaim.isEmpty()) {
        const StoredFile found = readStoredFile(lockPath);
        if (found.state == StoredFile::State::Read && found.content == ownClaim)
            calls.unlink(QFile::encodeName(lockPath).constData());
    }
    if (fileDescriptor >= 0)
        calls.close(fileDescriptor);
    if (descriptor >= 0)
        calls.close(descriptor);
}

/// Where the directory is locked, the file says so to a start that finds no lock, as a network folder's
/// start may; a start that can lock it respects the file of a run that could not.
void StorageLock::claimByFile(const QDir& directory) {
    const QString path = directory.filePath(LOCK_FILE);
    const bool hasLock = descriptor >= 0;
    const Identity self{hostName(), QSysInfo::bootUniqueId()};
    const Claim claim{getpid(), startTimeOf(getpid()), self.boot, self.host};
    bool hasSaidSo = hasLock;
    for (int attempt = 0; attempt < CLAIM_ATTEMPTS; ++attempt) {
        int lockError = 0;
        const Putting put = putClaim(path, claim, hasLock, lockError);
        if (!hasSaidSo && lockError != 0 && lockError != EWOULDBLOCK) {
            hasSaidSo = true;
            qCWarning(files,
                      "%s cannot be locked (%s), so a lock file in it keeps out a second copy of the game.",
                      qPrintable(QDir::toNativeSeparators(directory.absolutePath())),
                      qUtf8Printable(qt_error_string(lockError)));
        }
        switch (put.outcome) {
        case Putting::Outcome::Placed:
            lockPath = path;
            ownClaim = put.file.text;
            fileDescriptor = put.file.descriptor;
            removeLeftClaims(directory, self, put.now);
            if (!put.file.isByLock) {
                refresher = std::make_unique<QTimer>();
                refresher->callOnTimeout([this] { refresh(); });
                refresher->start(refreshEvery);
            }
            return;
        case Putting::Outcome::Again:
            continue;
        case Putting::Outcome::Failed:
            // Where no file can be made, no copy can save one; and a lock keeps the directory alone.
            if (hasLock || put.error == EACCES || put.error == EPERM || put.error == EROFS)
                return;
            attempt = CLAIM_ATTEMPTS;
            continue;
        case Putting::Outcome::Taken:
            break;
        }
        const Found found = readClaim(QFile::encodeName(path));
        if (found.state == State::Missing)
            continue;
        const Verdict verdict = judge(found, self, put.now);
        if (verdict.isLive || takeOver(path, found) == TakeOver::LiveClaim) {
            isRefused = true;
            otherHost = QString::fromUtf8(verdict.otherHost);
            return;
        }
    }
    isRefused = true;
    qCWarning(files, "No lock file can be made in %s, so the game takes it for held by another copy.",
              qPrintable(QDir::toNativeSeparators(directory.absolutePath())));
}

/// A change of the host's name does not change the claim, which another computer goes by.
void StorageLock::refresh() {
    const StoredFile found = readStoredFile(lockPath);
    if (found.state == StoredFile::State::Read && found.content == ownClaim)
        FileCalls::current().touch(QFile::encodeName(lockPath).constData());
}

#else

StorageLock::StorageLock(const QDir& directory, std::chrono::milliseconds) {
    directory.mkpath(".");
    claimByFile(directory);
}

StorageLock::~StorageLock() {
    // The next start is to find what the run wrote last, its retries at the end too.
    if (lock && !isRefused)
        awaitFileWriter();
}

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
