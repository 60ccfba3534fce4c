/*
 * Reads saved files without trusting what stands under their names, and replaces them through a
 * neighbour that is written, synced and renamed over the old name. On Unix, `prepare` makes the
 * neighbour and the Replacement owns its name until `commit` renames it or the destructor unlinks
 * it; elsewhere QSaveFile does everything at the commit. The Unix storage calls go through one
 * shared pointer to a FileCalls, which Override swaps after waiting for the writer's thread.
 * Errors travel in errno, so the order of calls around a failure matters. Neighbours that a
 * cut-short run left are recognised by their names alone.
 */
#include "platform/runtime/Files.h"

#include "platform/runtime/FileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

#ifdef Q_OS_UNIX
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace tavik {

namespace {

using State = StoredFile::State;

/// Between the file's name and six random letters or digits in the name of a replacement under way, so
/// that nothing but the game's own unfinished files is ever taken for one. Earlier versions put only a
/// dot there, and a player's own "SaldrinDataStatus.backup" looks the same, so what they left stays.
constexpr auto UNFINISHED = ".tavik-partial-";

// The name is escaped so that its dots match only dots. For "a.json" this takes
// "a.json.tavik-partial-Ab3xY9" but not "a.json.tavik-partial-Ab3". The last part has to agree
// with what `randomSuffix` makes.
QString leftoverPattern(const QString& fileName) {
    return "^" + QRegularExpression::escape(fileName + UNFINISHED) + "[A-Za-z0-9]{6}$";
}

// A link that leads nowhere counts as present, since it still occupies the name: lstat looks at
// the link itself.
bool isPresent(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat status {};
    return FileCalls::current().lstat(QFile::encodeName(path).constData(), &status) == 0;
#else
    const QFileInfo info(path);
    // `exists` follows a link and says no when its target is gone, hence the second question.
    return info.exists() || info.isSymLink();
#endif
}

/// The target of a link, if it lies in the link's own directory.
std::optional<QString> targetNearby(const QFileInfo& link) {
    const QString target = link.canonicalFilePath();
    // Both sides are canonical, so a save directory that is itself reached through a link still
    // compares equal. The target is empty when the link leads nowhere.
    if (target.isEmpty() || QFileInfo(target).absolutePath() != QDir(link.absolutePath()).canonicalPath())
        return std::nullopt;
    return target;
}

#ifdef Q_OS_UNIX

QString randomSuffix() {
    static constexpr char LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // The zeros only set the length; each is overwritten. The array's size counts its closing
    // null, so 63 - 1 leaves 62 characters to pick from.
    QString suffix(6, u'0');
    for (QChar& letter : suffix)
        letter = QChar(LETTERS[QRandomGenerator::global()->bounded(int(sizeof(LETTERS) - 1))]);
    return suffix;
}

// A write may take fewer bytes than offered: of 10 bytes, a first write of 4 leaves the next to
// start at offset 4 with 6 to go. Empty content succeeds without a write.
bool writeAll(FileCalls& calls, int descriptor, const QByteArray& content) {
    for (qsizetype done = 0; done < content.size();) {
        const long written = calls.write(descriptor, content.constData() + done, long(content.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        // Zero counts as a failure too, or the loop could go round for ever without progress.
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

FileCalls systemCalls;
// The writer's thread reads this without a lock, so it may change only while that thread is at
// rest, as Override sees to.
FileCalls* currentCalls = &systemCalls;

#endif

} // namespace

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

#ifdef Q_OS_UNIX

// The name is looked at first and the opened file again afterwards, because something else may
// take the name in between. Only the second look decides about type and size.
StoredFile readStoredFile(const QString& path) {
    FileCalls& calls = FileCalls::current();
    QByteArray name = QFile::encodeName(path);
    struct stat status {};
    // ENOTDIR means that a part of the path above the file is no directory, so the file cannot
    // exist.
    if (calls.lstat(name.constData(), &status) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? State::Missing : State::OutOfReach};
    if (S_ISLNK(status.st_mode)) {
        const auto target = targetNearby(QFileInfo(path));
        if (!target)
            return {State::Unfit};
        // From here on the resolved target is read, which is no link itself and so passes
        // O_NOFOLLOW.
        name = QFile::encodeName(*target);
    }
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const int descriptor = calls.open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0);
    // ELOOP comes from O_NOFOLLOW when a link took the name after the lstat.
    if (descriptor < 0)
        return {errno == ENOENT ? State::Missing : errno == ELOOP ? State::Unfit : State::OutOfReach};
    const auto closing = qScopeGuard([&calls, descriptor] { calls.close(descriptor); });
    if (calls.fstat(descriptor, &status) != 0)
        return {State::OutOfReach};
    // The limit itself is allowed: 1048576 bytes pass and 1048577 do not.
    if (!S_ISREG(status.st_mode) || status.st_size > MAX_STORED_FILE_SIZE)
        return {State::Unfit};

    const auto content = readToEnd(descriptor, qsizetype(status.st_size), MAX_STORED_FILE_SIZE);
    if (!content)
        return {State::OutOfReach};
    if (content->size() > MAX_STORED_FILE_SIZE) // It grew while it was read.
        return {State::Unfit};
    return {State::Read, *content};
}

// For an expected 100 bytes the buffer has 101: one read fills 100, the next finds the end in the
// spare byte, and nothing is resized. If the file grew, the full buffer goes to 202 and so on,
// never past limit + 1.
std::optional<QByteArray> readToEnd(int descriptor, qsizetype expected, qsizetype limit) {
    FileCalls& calls = FileCalls::current();
    // One byte more than the file holds shows where it ends.
    QByteArray content(std::min(expected, limit) + 1, Qt::Uninitialized);
    qsizetype size = 0;
    for (;;) {
        if (size == content.size()) {
            // Only a buffer of limit + 1 bytes can get here full, so the caller sees a size above
            // the limit and knows that there was more.
            if (size > limit)
                break;
            content.resize(std::min(2 * size, limit + 1));
        }
        const long count = calls.read(descriptor, content.data() + size, long(content.size() - size));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        size += count;
    }
    content.truncate(size);
    return content;
}

std::optional<Replacement> Replacement::prepare(const QString& path, const QByteArray& content) {
    const QFileInfo info(path);
    // The result is not needed: without the directory, the open below fails.
    makeDirectories(info.absolutePath());
    FileCalls& calls = FileCalls::current();
    const QByteArray finalName = QFile::encodeName(info.absoluteFilePath());
    QByteArray temporaryName;
    int descriptor = -1;
    // Only a name already taken is worth another try, with new letters, up to eight times. O_EXCL
    // keeps the open from ever reusing an existing file or following a link.
    for (int attempt = 0; descriptor < 0 && attempt < 8; ++attempt) {
        temporaryName = finalName + UNFINISHED + randomSuffix().toLatin1();
        descriptor = calls.open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno != EEXIST)
            return std::nullopt;
    }
    if (descriptor < 0)
        return std::nullopt;
    // The content has to be synced before the rename; otherwise a power cut could leave the new
    // name on a file whose content never reached the disk.
    const bool isWhole = writeAll(calls, descriptor, content) && calls.sync(descriptor) == 0;
    struct stat status {};
    std::optional<Identity> identity;
    // Without an identity the replacement still goes ahead; only a rename that answers with an
    // error can then no longer be found to have landed.
    if (isWhole && calls.fstat(descriptor, &status) == 0)
        identity = Identity{quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size)};
    // A network file system may report a failed write only here.
    const bool isClosed = calls.close(descriptor) == 0;
    if (!isWhole || !isClosed) {
        calls.unlink(temporaryName.constData());
        return std::nullopt;
    }
    // The content stays empty here since it is already on the disk, and the file beside now
    // belongs to the Replacement.
    return Replacement(info.absoluteFilePath(), {}, temporaryName, identity);
}

// The name is empty after a commit, whatever came of it, and after a move, so only a replacement
// that was given up removes its file.
Replacement::~Replacement() {
    if (!temporaryName.isEmpty())
        FileCalls::current().unlink(temporaryName.constData());
}

Replaced Replacement::commit() {
    FileCalls& calls = FileCalls::current();
    // A rename replaces the name, even where the file itself may not be written, and even a link.
    if (calls.rename(temporaryName.constData(), QFile::encodeName(path).constData()) != 0 && !hasLanded()) {
        calls.unlink(std::exchange(temporaryName, {}).constData());
        return Replaced::No;
    }
    // Cleared before the sync, because the content now stands under its real name whatever the
    // sync says, and there is nothing left to unlink.
    temporaryName.clear();
    return syncDirectory(QFileInfo(path).absolutePath()) ? Replaced::Durably : Replaced::InPlace;
}

/// Leaves errno as the rename set it, for whoever reports the failure. Another file may take the name of
/// one that went meanwhile, and with it its inode's number, but hardly with the same size.
bool Replacement::hasLanded() const {
    if (!identity)
        return false;
    FileCalls& calls = FileCalls::current();
    const int error = errno;
    struct stat status {};
    // A rename keeps the device and inode, so finding both under the final name means that the
    // file written beside now stands there.
    const bool isOurs = calls.lstat(QFile::encodeName(path).constData(), &status) == 0 &&
                        S_ISREG(status.st_mode) && quint64(status.st_dev) == identity->device &&
                        quint64(status.st_ino) == identity->inode && qint64(status.st_size) == identity->size;
    // Only ENOENT proves the old name gone; any other error leaves it open, and the rename then
    // counts as failed.
    const bool isMoved = isOurs && calls.lstat(temporaryName.constData(), &status) != 0 && errno == ENOENT;
    errno = error;
    return isMoved;
}

bool syncDirectory(const QString& path) {
    FileCalls& calls = FileCalls::current();
    const int descriptor =
        calls.open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (descriptor < 0)
        return false;
    // EINVAL counts as synced, since trying again could not help: the writer would otherwise owe
    // this directory a sync for good.
    const bool synced = calls.sync(descriptor) == 0 || errno == EINVAL; // Some file systems cannot.
    calls.close(descriptor);
    return synced;
}

// Callers read errno right after these calls, so nothing here may disturb it, and an override that
// plays a failure has to set it too.
int FileCalls::open(const char* path, int flags, int mode) {
    return ::open(path, flags, mode_t(mode));
}

long FileCalls::read(int descriptor, char* data, long size) {
    return ::read(descriptor, data, size_t(size));
}

long FileCalls::write(int descriptor, const char* data, long size) {
    return ::write(descriptor, data, size_t(size));
}

int FileCalls::sync(int descriptor) {
    return ::fsync(descriptor);
}

int FileCalls::close(int descriptor) {
    return ::close(descriptor);
}

int FileCalls::lstat(const char* path, struct stat* status) {
    return ::lstat(path, status);
}

int FileCalls::fstat(int descriptor, struct stat* status) {
    return ::fstat(descriptor, status);
}

int FileCalls::makeDirectory(const char* path) {
    return ::mkdir(path, 0777);
}

int FileCalls::rename(const char* from, const char* to) {
    return ::rename(from, to);
}

int FileCalls::link(const char* from, const char* to) {
    return ::link(from, to);
}

int FileCalls::unlink(const char* path) {
    return ::unlink(path);
}

int FileCalls::flock(int descriptor, int operation) {
    return ::flock(descriptor, operation);
}

int FileCalls::touch(const char* path) {
    return ::utimensat(AT_FDCWD, path, nullptr, 0);
}

QStringList FileCalls::list(const QString& directory) {
    // Hidden brings in names that start with a dot, and System brings in special files and broken
    // links, so callers check the type themselves.
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Climbs until a directory exists, then creates on the way back: with only /a there, /a/b/c asks
// for /a/b, which finds /a, and then b and c are made in that order.
bool makeDirectories(const QString& path) {
    FileCalls& calls = FileCalls::current();
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    struct stat status {};
    if (calls.lstat(QFile::encodeName(absolute).constData(), &status) == 0)
        return S_ISDIR(status.st_mode) || (S_ISLNK(status.st_mode) && QFileInfo(absolute).isDir());
    const QString parent = QFileInfo(absolute).path();
    // The root is its own parent, which ends the climb.
    if (parent != absolute && !makeDirectories(parent))
        return false;
    // EEXIST means that something else created the name since the lstat.
    return calls.makeDirectory(QFile::encodeName(absolute).constData()) == 0 || errno == EEXIST;
}

FileCalls& FileCalls::current() {
    return *currentCalls;
}

// Each override restores the calls it found, so nested ones have to end in the reverse order.
FileCalls::Override::Override(FileCalls& calls) {
    awaitFileWriter();
    previous = std::exchange(currentCalls, &calls);
}

FileCalls::Override::~Override() {
    // Changes asked of the writer during the override still run through its calls before the
    // earlier ones return.
    awaitFileWriter();
    currentCalls = previous;
}

#else

StoredFile readStoredFile(const QString& path) {
    QFileInfo info(path);
    if (info.isSymLink()) {
        const auto target = targetNearby(info);
        if (!target)
            return {State::Unfit};
        info = QFileInfo(*target);
    }
    if (!info.exists())
        return {State::Missing};
    if (!info.isFile() || info.size() > MAX_STORED_FILE_SIZE)
        return {State::Unfit};
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {State::OutOfReach};
    // The size was checked before the open, so one byte past the limit is asked for to notice a
    // file that grew since.
    QByteArray content = file.read(MAX_STORED_FILE_SIZE + 1);
    if (file.error() != QFile::NoError)
        return {State::OutOfReach};
    if (content.size() > MAX_STORED_FILE_SIZE)
        return {State::Unfit};
    return {State::Read, content};
}

bool makeDirectories(const QString& path) {
    return QDir().mkpath(path);
}

/// Here the whole replacement waits for the commit.
std::optional<Replacement> Replacement::prepare(const QString& path, const QByteArray& content) {
    // This never comes back empty, so a disk that fails shows only at the commit, and no file
    // beside exists until then.
    return Replacement(path, content, {});
}

Replacement::~Replacement() = default;

/// Elsewhere a directory is not synced apart from its files.
bool syncDirectory(const QString&) {
    return true;
}

Replaced Replacement::commit() {
    makeDirectories(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // commit() overlooks a short write and would put the stump in place of the good file.
    const bool isDone = file.open(QIODevice::WriteOnly) && file.write(content) == content.size() &&
                        file.flush() && file.commit();
    return isDone ? Replaced::Durably : Replaced::No;
}

#endif

Replacement::Replacement(QString path, QByteArray content, QByteArray temporaryName,
                         std::optional<Identity> identity)
    : path(std::move(path)),
      content(std::move(content)),
      temporaryName(std::move(temporaryName)),
      identity(identity) {}

Replacement::Replacement(Replacement&& other) noexcept
    : path(std::move(other.path)),
      content(std::move(other.content)),
      temporaryName(std::exchange(other.temporaryName, {})),
      identity(other.identity) {}

bool replaceFile(const QString& path, const QByteArray& content) {
    std::optional<Replacement> replacement = Replacement::prepare(path, content);
    return replacement && replacement->commit() == Replaced::Durably;
}

// The names of replacements still under way match as well, so this must not run while one for the
// same path is between its two steps.
void removeLeftovers(const QString& path) {
    const QFileInfo info(path);
    const QRegularExpression pattern(leftoverPattern(info.fileName()));
#ifdef Q_OS_UNIX
    FileCalls& calls = FileCalls::current();
    for (const QString& name : calls.list(info.absolutePath())) {
        if (!pattern.match(name).hasMatch())
            continue;
        const QByteArray entry = QFile::encodeName(info.dir().filePath(name));
        struct stat status {};
        // A directory or link that happens to bear such a name stays.
        if (calls.lstat(entry.constData(), &status) == 0 && S_ISREG(status.st_mode))
            calls.unlink(entry.constData());
    }
#else
    QDir directory = info.dir();
    directory.setFilter(QDir::Files | QDir::Hidden);
    // The wildcard only narrows the listing, as "?" takes any character; the pattern decides.
    directory.setNameFilters({info.fileName() + UNFINISHED + "??????"});
    for (const QFileInfo& entry : directory.entryInfoList()) {
        if (entry.isFile() && !entry.isSymLink() && pattern.match(entry.fileName()).hasMatch())
            QFile::remove(entry.filePath());
    }
#endif
}

// One suffix has to be free for all the paths together: if only the first of two has an ".aside"
// file, both get ".aside-2".
QString freeAsideSuffix(const QStringList& paths) {
    for (int number = 1;; ++number) {
        const QString suffix = number == 1 ? ".aside" : ".aside-" + QString::number(number);
        if (std::ranges::none_of(paths, [&](const QString& path) { return isPresent(path + suffix); }))
            return suffix;
    }
}

bool setAside(const QString& path) {
    // With nothing under the name there is nothing to move, which counts as success.
    if (!isPresent(path))
        return true;
    const QString newPath = path + freeAsideSuffix({path});
#ifdef Q_OS_UNIX
    // QFile::rename would copy what it cannot rename, and copying a special file may never end.
    return FileCalls::current().rename(QFile::encodeName(path).constData(),
                                       QFile::encodeName(newPath).constData()) == 0;
#else
    return QFile::rename(path, newPath);
#endif
}

} // namespace tavik
