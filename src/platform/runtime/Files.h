#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

#ifdef Q_OS_UNIX
struct stat;
#endif

namespace tavik {

/// Nothing when the file is missing or cannot be read. For files that the game ships with.
std::optional<QByteArray> readFile(const QString& path);

/// What is found under the name of a file that the game saves.
struct StoredFile {
    enum class State {
        Read,
        Missing,
        /// Something is there, but it cannot be read now: no permission, or the device fails.
        OutOfReach,
        /// Not a file the game could have written: too large, not a regular file, or a link that leads
        /// out of its directory.
        Unfit,
    };
    State state = State::Missing;
    QByteArray content;
};

/// Far more than any saved file takes, and little enough to read at once.
inline constexpr qint64 MAX_STORED_FILE_SIZE = 1 << 20;

/// Reads a saved file without ever blocking on a special one.
StoredFile readStoredFile(const QString& path);

/// Replaces the file whole or not at all, and says which. The new content has reached the disk when
/// this says yes; after a no, the file holds its old content or, if only the last step failed, the
/// new one. A symbolic link is replaced, not written through. Missing directories are created.
bool replaceFile(const QString& path, const QByteArray& content);

/// Makes the renames in the directory last through a power cut. Says whether it did.
bool syncDirectory(const QString& path);

/// How far a replacement came.
enum class Replaced {
    No,
    /// The new content stands under the name, but the directory's sync failed, so a power cut may still
    /// take the name back to the old content.
    InPlace,
    Durably,
};

/// replaceFile in two steps: the new content is first written beside the file and synced, which takes the
/// time, and then put in its place, which takes next to none.
class Replacement {
public:
    /// Nothing when the new content could not be written.
    static std::optional<Replacement> prepare(const QString& path, const QByteArray& content);
    Replacement(Replacement&& other) noexcept;
    Replacement& operator=(Replacement&&) = delete;
    /// One that was never committed leaves nothing behind.
    ~Replacement();

    /// A rename that answers with an error may still have landed, as one that a network file system sent
    /// again answers ENOENT: it did when the file's name holds the very file written beside it, and the
    /// name beside it is gone.
    Replaced commit();

private:
    /// Tells the file written beside from any other.
    struct Identity {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
    };

    Replacement(QString path, QByteArray content, QByteArray temporaryName,
                std::optional<Identity> identity = {});
    bool hasLanded() const;

    QString path;
    QByteArray content;
    QByteArray temporaryName;
    /// None where the file could not be told apart.
    std::optional<Identity> identity;
};

/// Removes what replacing the file left behind when the run ended in the middle of it.
void removeLeftovers(const QString& path);

/// Ends the name of the file that a run keeps beside one that is there but out of reach. Every run that
/// cannot read the real file goes on from the same one, so they never pile up.
inline constexpr auto APART_SUFFIX = ".apart";

/// The first of ".aside", ".aside-2", ... under which none of the given paths exists yet.
QString freeAsideSuffix(const QStringList& paths);

/// Keeps a file, or whatever stands under its name, under the first free ".aside" name. Says whether
/// nothing is left under the old name.
bool setAside(const QString& path);

/// Creates the directory and those above it that are missing. Says whether it is there.
bool makeDirectories(const QString& path);

#ifdef Q_OS_UNIX
/// Every call that the saved files' storage makes of the system, reading or writing, passes here, so
/// that a test can make any one of them fail, or cut the power at any one.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    virtual int open(const char* path, int flags, int mode);
    virtual long read(int descriptor, char* data, long size);
    virtual long write(int descriptor, const char* data, long size);
    /// For a new file and for its directory.
    virtual int sync(int descriptor);
    virtual int close(int descriptor);
    virtual int lstat(const char* path, struct stat* status);
    virtual int fstat(int descriptor, struct stat* status);
    virtual int makeDirectory(const char* path);
    virtual int rename(const char* from, const char* to);
    /// Fails when the new name is taken, even on a network file system.
    virtual int link(const char* from, const char* to);
    virtual int unlink(const char* path);
    virtual int flock(int descriptor, int operation);
    /// Sets the file's modification time to the file system's now.
    virtual int touch(const char* path);
    /// The names in a directory, hidden ones too; none when it cannot be read.
    virtual QStringList list(const QString& directory);

    static FileCalls& current();

    /// Puts other calls in place for as long as it lives, with the writer at rest before and after.
    class Override {
    public:
        explicit Override(FileCalls& calls);
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;
        ~Override();

    private:
        FileCalls* previous;
    };
};

/// Reads an open file from where it stands to its end, through the calls in place, starting with room for
/// `expected` bytes: at most one byte more than `limit`, which shows that it holds more. Nothing where a read
/// fails.
std::optional<QByteArray> readToEnd(int descriptor, qsizetype expected, qsizetype limit);
#endif

} // namespace tavik
