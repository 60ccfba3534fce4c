/*
 * Starts, kills and races claims on one storage directory and checks that a single run is let in.
 * The system calls are bent by `FileCalls` objects, which take effect through their `Override`
 * member for as long as they live, so such an object is declared ahead of the lock or child
 * process that is meant to meet it. A second run is played either by another `StorageLock` in this
 * process or by a forked child that dies without cleaning up. The outcome is read from
 * `isHeldByAnotherRun()` and from the text and age of `running.lock`. The tests also share
 * process-wide state, namely `TAVIK_HOST_NAME` and the file size limit, which has to be put back
 * after use.
 */
#include "fixtures/FileTrouble.h"
#include "fixtures/LoggedWarnings.h"
#include "fixtures/Printers.h"
#include "platform/outside/device/ServiceMemory.h"
#include "platform/runtime/StorageLock.h"

#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tavik {

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The line of a claim that names the process.
std::string naming(pid_t process) {
    // The line breaks on both sides make the match exact: looking for process 42 does not find
    // "process 421". A claim therefore needs some line ahead of this one to be matched.
    return "\nprocess " + std::to_string(process) + "\n";
}

// Gives each test a fresh storage directory one level below the temporary one, so that a test can
// delete and remake the storage while its parent stays.
class LockTest : public testing::Test {
protected:
    // A `QDir` merely holds a path, so the directory has to be made here, after both members are
    // set up.
    LockTest() { QDir(home.path()).mkpath("storage"); }
    // Done here rather than in the tests, so that a test left early by a failed assertion does not
    // pass its host name on to the next one.
    ~LockTest() override { qunsetenv("TAVIK_HOST_NAME"); }

    QString path(const QString& name = "running.lock") const { return storage.filePath(name); }
    QByteArray content(const QString& name = "running.lock") const {
        return readFile(path(name)).value_or("(none)");
    }
    QStringList entries() const {
        return storage.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    }
    // A failed assertion leaves this helper alone; the calling test records the failure and runs
    // on.
    void put(const QString& name, const QByteArray& bytes) const {
        ASSERT_TRUE(replaceFile(path(name), bytes));
    }
    // The directory itself is replaced, not just emptied, so a lock on the old one says nothing
    // about the new one. Call it while no claim stands.
    void clear() {
        storage.removeRecursively();
        storage.mkpath(".");
    }
    /// Dates the lock file back, as if that long had passed since it was last touched.
    void age(std::chrono::seconds by) const {
        // The first entry is the access time and the second the modification time;
        // `untouchedFor()` reads the second. An age of 10min sets both to 600 seconds before now.
        timespec times[2] = {};
        clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec -= by.count();
        times[1] = times[0];
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path()).constData(), times, 0), 0);
    }
    // Counts in whole seconds, so a file touched just now gives about 0. If the file is missing,
    // the expectation fails and the zeroed status makes the result count from 1970, which is never
    // mistaken for a recent touch.
    std::chrono::seconds untouchedFor() const {
        struct stat status {};
        EXPECT_EQ(::stat(QFile::encodeName(path()).constData(), &status), 0);
        return std::chrono::seconds(time(nullptr) - status.st_mtim.tv_sec);
    }

    // Has to stay ahead of `storage`, whose initializer asks it for the path.
    QTemporaryDir home;
    QDir storage{home.filePath("storage")};
};

/// How far a file system locks: all it is asked to, only files, as a network one that locks only files
/// open for writing, or nothing, as one without its lock service.
enum class Locks { All, OnlyFiles, None };

const char* nameOf(Locks locks) {
    // Indexed by the enumerator's value, so the order must follow `Locks`: `None` is 2 and gives
    // "no locks".
    static constexpr const char* NAMES[] = {"all locks", "only files lock", "no locks"};
    return NAMES[static_cast<int>(locks)];
}

/// Locks only as far as asked, and its links may fail, or land and still answer an error.
class FileSystem : public FileCalls {
public:
    // The defaults describe a system where everything works. `doesLinkLand` matters only together
    // with a `linkError` other than 0.
    struct Traits {
        Locks locks = Locks::All;
        int linkError = 0;
        bool doesLinkLand = false;
    };

    explicit FileSystem(Traits traits) : traits(traits) {}

    int flock(int descriptor, int operation) override {
        struct stat status {};
        if (traits.locks == Locks::None) {
            errno = ENOLCK;
            return -1;
        }
        // The descriptor is asked what it refers to, as `flock` gets no path. A regular file falls
        // through to the real call and is truly locked.
        if (traits.locks == Locks::OnlyFiles && ::fstat(descriptor, &status) == 0 &&
            S_ISDIR(status.st_mode)) {
            // The answer for a descriptor that is not open for writing, which a directory's can
            // never be.
            errno = EBADF;
            return -1;
        }
        return FileCalls::flock(descriptor, operation);
    }
    int link(const char* from, const char* to) override {
        if (traits.linkError == 0)
            return FileCalls::link(from, to);
        if (traits.doesLinkLand)
            FileCalls::link(from, to);
        // Set after the real link, which may change `errno` itself.
        errno = traits.linkError;
        return -1;
    }

private:
    Traits traits;
    // Comes after `traits`, so the calls are not routed here before the traits they consult are
    // set, and routing ends before those go.
    Override override{*this};
};

/// A file system that keeps no locks.
class WithoutLocks : public FileSystem {
public:
    // Links keep working here, as `linkError` stays at its default of 0.
    WithoutLocks() : FileSystem({.locks = Locks::None}) {}
};

/// Takes the claim in a child process, which is then killed; on a file system of its own, if given.
class ClaimingProcess {
public:
    // Returns once the child has reported over the pipe, so the claim already stands when the next
    // line of the test runs. Without a system of its own, the child keeps whichever `FileCalls`
    // object was in force at the fork, as it gets a copy of the whole process.
    explicit ClaimingProcess(const QDir& storage, std::optional<FileSystem::Traits> system = std::nullopt) {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        child = fork();
        if (child == 0) {
            // Declared outside the `if` and ahead of the lock, so it is still in force while the
            // lock makes its claim.
            std::optional<FileSystem> calls;
            if (system)
                calls.emplace(*system);
            const StorageLock lock(storage);
            const char answer = lock.isHeldByAnotherRun() ? 'n' : 'y';
            [[maybe_unused]] const auto written = ::write(ready[1], &answer, 1);
            // The child stays here until it is killed, so the lock's destructor never runs and the
            // claim is left as a crash would leave it. `_exit` likewise skips destructors, which
            // would otherwise delete the temporary directory that the parent still uses.
            pause();
            _exit(0);
        }
        char answer = 0;
        EXPECT_EQ(::read(ready[0], &answer, 1), 1);
        EXPECT_EQ(answer, 'y');
        ::close(ready[0]);
        ::close(ready[1]);
    }
    // A copy would kill and wait for the same child a second time.
    ClaimingProcess(const ClaimingProcess&) = delete;
    ClaimingProcess& operator=(const ClaimingProcess&) = delete;
    // Waiting matters as much as killing: once `waitpid` returns, the child's descriptors are
    // closed, its locks are gone and its process id no longer exists, so a start right after this
    // finds no trace of a live run.
    ~ClaimingProcess() {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }

private:
    pid_t child = -1;
};

TEST_F(LockTest, OnlyALiveRunHoldsTheStorageAndNoFileCanFakeOrKeepItsClaim) {
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    // None of these has a "process" line as `naming()` builds it, so none counts as a claim, not
    // even those that begin with the id of a live process: the parent's or this one's own.
    const QByteArray lockFiles[] = {
        "",
        "\x01\x02garbage",
        "4242\nTavik Quiz\nanother-computer\n",
        "999999\nTavik Quiz\n" + host + "\n",
        QByteArray::number(getppid()) + "\nTavik Quiz\n" + host + "\n",
        QByteArray::number(getpid()) + "\ntavik\n" + host + "\n",
    };
    for (const QByteArray& lockFile : lockFiles) {
        SCOPED_TRACE(lockFile.toStdString());
        clear();
        put("running.lock", lockFile);
        const StorageLock lock(storage);
        EXPECT_FALSE(lock.isHeldByAnotherRun());
        // The second lock is a temporary that ends with the statement. It is refused although it
        // belongs to the same process, since `flock` sets separately opened descriptors against
        // each other.
        EXPECT_TRUE(StorageLock(storage).isHeldByAnotherRun()) << "a second copy in the same process";
    }
    // The last round put a file there before its lock began, so an empty directory shows that the
    // lock removed it at its end.
    EXPECT_THAT(entries(), IsEmpty());

    {
        const ClaimingProcess other(storage);
        EXPECT_TRUE(StorageLock(storage).isHeldByAnotherRun());
    }
    EXPECT_FALSE(StorageLock(storage).isHeldByAnotherRun()) << "the killed run's claim lapsed";
}

TEST_F(LockTest, AFullDiskOrAReadOnlyStorageStillAdmitsOneCopyOnly) {
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Writing past the size limit raises this signal, which would end the test process. Ignored,
    // it lets the write fail with an error instead, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops to 0. The hard one is kept, since an ordinary process could not
    // raise it again afterwards.
    const rlimit none{0, normal.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
    {
        const StorageLock lock(storage);
        EXPECT_FALSE(lock.isHeldByAnotherRun());
        EXPECT_TRUE(StorageLock(storage).isHeldByAnotherRun());
    }
    setrlimit(RLIMIT_FSIZE, &normal);

    QFile::setPermissions(storage.path(),
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    const OrdinaryUser user({home.path()});
    // Permission bits do not bind root, so this makes sure that the storage really refuses writes
    // before the claim is tried on it.
    EXPECT_FALSE(QFileInfo(storage.path()).isWritable());
    const StorageLock lock(storage);
    EXPECT_FALSE(lock.isHeldByAnotherRun());
    EXPECT_TRUE(StorageLock(storage).isHeldByAnotherRun());
}

TEST_F(LockTest, WhereTheSystemKeepsNoLocksALockFileAdmitsOneCopyOnlyAndSaysSo) {
    const LoggedWarnings log("tavik.files");
    const WithoutLocks withoutLocks;
    {
        const StorageLock lock(storage);
        EXPECT_FALSE(lock.isHeldByAnotherRun());
        // Both starts have the same process id, so finding its own id in the file must not lead a
        // start to take the claim for its own.
        EXPECT_TRUE(StorageLock(storage).isHeldByAnotherRun());
    }
    EXPECT_FALSE(StorageLock(storage).isHeldByAnotherRun()) << "the claim ended with the run";
    {
        const ClaimingProcess other(storage);
        EXPECT_TRUE(StorageLock(storage).isHeldByAnotherRun());
    }
    // The killed child left its file behind and there was no lock to lapse, so the verdict has to
    // come from the process being gone.
    EXPECT_FALSE(StorageLock(storage).isHeldByAnotherRun()) << "the killed run's claim lapsed";
    ASSERT_FALSE(log.messages().isEmpty());
    EXPECT_THAT(log.messages().front().toStdString(), testing::HasSubstr("cannot be locked"));

    // Where no lock file can be written either, the game cannot tell, so it does not start.
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit none{0, normal.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
    EXPECT_TRUE(StorageLock(storage).isHeldByAnotherRun());
    setrlimit(RLIMIT_FSIZE, &normal);
    EXPECT_THAT(log.messages().back().toStdString(), testing::HasSubstr("takes it for held"));
}

TEST_F(LockTest, WithoutLocksOnlyTheClaimOfALiveRunKeepsAStartOut) {
    const WithoutLocks withoutLocks;
    const ClaimingProcess other(storage);
    // The child lives until the end of the test, so this text stays a valid claim of a live run
    // throughout, and each case below spoils one thing in it.
    const QByteArray live = content("running.lock");
    // The claim names the run by each of these, so each one that is found otherwise makes it another's.
    const auto with = [&live](const QByteArray& field, const QByteArray& value) {
        // Swaps the value on one line of the claim: with "started" and "1", a line "started 77"
        // becomes "started 1". The other lines stay as they are.
        QList<QByteArray> lines = live.split('\n');
        const auto named = std::ranges::find_if(lines, [&](const QByteArray& line) {
            // The size check asks for at least one character after the space, so a field that is
            // named but left blank counts as missing.
            return line.startsWith(field + ' ') && line.size() > field.size() + 1;
        });
        EXPECT_NE(named, lines.end()) << "the claim names no " << field.toStdString();
        // The expectation above does not stop the test, so the end iterator must not be written
        // through.
        if (named != lines.end())
            *named = field + ' ' + value;
        return lines.join('\n');
    };
    const struct {
        const char* what;
        QByteArray claim;
        bool isHeld;
    } cases[] = {
        {"the live run's own", live, true},
        {"its process id, passed to a process that started later", with("started", "1"), false},
        {"a process of another boot", with("boot", "5a1f6c2e-0000-4000-8000-000000000000"), false},
        {"a process on another host, which cannot be asked after", with("host", "another-computer"), true},
        {"empty, as the lock call on the file leaves it", "", false},
        {"not a claim", "\x01\x02garbage", false},
        {"an earlier version's, of a live process",
         QByteArray::number(getppid()) + "\nTavik Quiz\n" + QSysInfo::machineHostName().toUtf8() + "\n",
         false},
    };
    for (const auto& [what, claim, isHeld] : cases) {
        SCOPED_TRACE(what);
        put("running.lock", claim);
        {
            const StorageLock lock(storage);
            EXPECT_EQ(lock.isHeldByAnotherRun(), isHeld);
            EXPECT_THAT(entries(), ElementsAre("running.lock")) << "nothing left beside it";
            // A start that gets in has put its own id into the file; one that is refused has left
            // the other's text alone.
            EXPECT_EQ(content("running.lock").contains("\nprocess " + QByteArray::number(getpid()) + "\n"),
                      !isHeld);
        }
        // By now the lock has ended. A refused start must leave the file where it is, or the next
        // start would find no claim while the other run is still alive.
        EXPECT_EQ(entries(), isHeld ? QStringList{"running.lock"} : QStringList())
            << "only the run that made the claim deletes it";
    }
}

/// Keeps no locks, and starts a second claim of the directory just before the first makes the n-th call of
/// those that make and move files, as a second copy started at that moment would.
class SecondStartAt : public FileCalls {
public:
    SecondStartAt(const QDir& storage, int at, int linkError)
        : storage(storage), at(at), linkError(linkError) {}

    // Not counted as a step, since it neither makes nor moves a file.
    int flock(int, int) override {
        errno = ENOLCK;
        return -1;
    }
    int open(const char* path, int flags, int mode) override {
        step();
        return FileCalls::open(path, flags, mode);
    }
    int lstat(const char* path, struct stat* status) override {
        step();
        return FileCalls::lstat(path, status);
    }
    int rename(const char* from, const char* to) override {
        step();
        return FileCalls::rename(from, to);
    }
    int link(const char* from, const char* to) override {
        step();
        if (linkError == 0)
            return FileCalls::link(from, to);
        // The link is not made at all here, which forces the start onto whatever way it has
        // without links.
        errno = linkError;
        return -1;
    }
    int unlink(const char* path) override {
        step();
        return FileCalls::unlink(path);
    }

    // Being the first member, it is destroyed last, after `override`, so letting go of the second
    // claim no longer passes through this object.
    std::optional<StorageLock> second;

private:
    void step() {
        // The second start's own calls come through here as well and raise the count further. With
        // `at` 3, the third call starts it and its calls count as 4, 5 and so on, so the
        // comparison cannot match again and start another one inside it. `second` could not
        // prevent that, as it stays empty until its lock is built.
        if (++count == at && !second)
            second.emplace(storage);
    }

    QDir storage;
    int at;
    int linkError;
    int count = 0;
    Override override{*this};
};

TEST_F(LockTest, WithoutLocksOfTwoStartsThatFindTheSameStaleClaimOneRunsWhicheverCameInWhen) {
    {
        // The child ends with this block but its file remains, which gives a genuine claim of a
        // dead process to start from.
        const WithoutLocks withoutLocks;
        const ClaimingProcess killed(storage);
    }
    const QByteArray stale = content("running.lock");
    ASSERT_THAT(stale.toStdString(), testing::HasSubstr("process "));
    for (const int linkError : {0, EPERM}) {
        // The number of calls need not be known: `at` grows until the first start finishes in
        // fewer calls, no second one is started, and the loop ends. Each moment between two calls
        // has been tried by then.
        for (int at = 1;; ++at) {
            SCOPED_TRACE(testing::Message()
                         << (linkError ? "without" : "with") << " links, the second start came "
                         << "before call " << at);
            clear();
            // The round before took over and removed the claim, so it is put back, and before
            // `calls` exists, so that this does not add to the count.
            put("running.lock", stale);
            SecondStartAt calls(storage, at, linkError);
            const StorageLock first(storage);
            if (!calls.second)
                break;
            // Unequal answers mean that exactly one runs. Two refusals fail here just as two
            // admissions do.
            EXPECT_NE(first.isHeldByAnotherRun(), calls.second->isHeldByAnotherRun());
        }
    }
}

TEST_F(LockTest, WhicheverWayEachStartClaimsTheFolderALiveRunKeepsTheOtherOutAndAKilledOneDoesNot) {
    const Locks kinds[] = {Locks::All, Locks::OnlyFiles, Locks::None};
    for (const Locks first : kinds) {
        for (const Locks second : kinds) {
            SCOPED_TRACE(testing::Message()
                         << "the first start found " << nameOf(first) << ", the second " << nameOf(second));
            clear();
            {
                // Forked before the parent's own `system` is set up, so each side meets just its
                // own kind of locking. The nine pairs include a run that claimed by lock and a
                // start that cannot see locks, and the reverse.
                const ClaimingProcess other(storage, FileSystem::Traits{first});
                const QByteArray claim = content();
                const FileSystem system({second});
                EXPECT_TRUE(StorageLock(storage).isHeldByAnotherRun());
                EXPECT_EQ(content(), claim) << "the running copy's claim stays";
            }
            const FileSystem system({second});
            const StorageLock lock(storage);
            EXPECT_FALSE(lock.isHeldByAnotherRun()) << "the killed copy's claim lapsed";
            // Holds where the directory can be locked, too: the file names the run in either case,
            // which is what a start without locks has to go by.
            EXPECT_THAT(content().toStdString(), HasSubstr(naming(getpid())));
        }
    }
}

TEST_F(LockTest, WithoutLocksOrLinksOneCopyStartsAndALinkThatLandsDespiteAnErrorIsMade) {
    // The first six cases refuse the link outright. In the last two it is made and reported as
    // failed, so a start that trusted the answer would take its own claim for another's, above all
    // on EEXIST.
    const struct {
        const char* what;
        FileSystem::Traits system;
    } cases[] = {
        {"no links, EPERM", {Locks::None, EPERM}},
        {"no links, EXDEV", {Locks::None, EXDEV}},
        {"no links, EMLINK", {Locks::None, EMLINK}},
        {"no links, ENOSYS", {Locks::None, ENOSYS}},
        {"no links, EOPNOTSUPP", {Locks::None, EOPNOTSUPP}},
        {"no links, where files lock", {Locks::OnlyFiles, EPERM}},
        {"a link that lands and answers EEXIST", {Locks::None, EEXIST, true}},
        {"a link that lands and answers EIO", {Locks::None, EIO, true}},
    };
    for (const auto& [what, traits] : cases) {
        SCOPED_TRACE(what);
        clear();
        // In force before the child is forked, so both sides meet the same system.
        const FileSystem system(traits);
        {
            const StorageLock lock(storage);
            EXPECT_FALSE(lock.isHeldByAnotherRun());
            EXPECT_TRUE(StorageLock(storage).isHeldByAnotherRun());
            EXPECT_THAT(entries(), ElementsAre("running.lock")) << "nothing left beside it";
            EXPECT_THAT(content().toStdString(), HasSubstr(naming(getpid())));
        }
        EXPECT_THAT(entries(), IsEmpty()) << "the claim ended with the run";
        {
            const ClaimingProcess other(storage);
            EXPECT_TRUE(StorageLock(storage).isHeldByAnotherRun());
        }
        EXPECT_FALSE(StorageLock(storage).isHeldByAnotherRun()) << "the killed run's claim lapsed";
    }
}

TEST_F(LockTest, AnotherComputersClaimKeepsAStartOutUntilLeftUntouchedForMinutesAndTheRefusalNamesIt) {
    // Set before the forks, so that the children write this name into their claims.
    qputenv("TAVIK_HOST_NAME", "other-computer");
    QByteArray byFile;
    QByteArray byLock;
    {
        // The two texts come from the same host but are judged differently below, so a claim has
        // to tell whether it rests on its file or on a lock.
        const ClaimingProcess other(storage, FileSystem::Traits{Locks::None});
        byFile = content();
    }
    {
        const ClaimingProcess other(storage, FileSystem::Traits{Locks::All});
        byLock = content();
    }
    // From here on this process plays a different computer, for which the process ids in the
    // claims cannot be looked up.
    qputenv("TAVIK_HOST_NAME", "this-computer");
    // A claim by file goes by age, with the limit somewhere between four and ten minutes, even
    // where the directory can be locked. A claim by lock goes by the lock: if that can be tried
    // and is free, the claim is over at once, and if it cannot be tried, even ten untouched
    // minutes do not end it.
    const struct {
        const char* what;
        const QByteArray& claim;
        std::chrono::seconds untouched;
        Locks locks;
        bool isHeld;
    } cases[] = {
        {"by its file, touched a moment ago", byFile, 0s, Locks::None, true},
        {"by its file, touched a moment ago, found where locks work", byFile, 0s, Locks::All, true},
        {"by its file, untouched for four minutes", byFile, 4min, Locks::OnlyFiles, true},
        {"by its file, untouched for ten minutes", byFile, 10min, Locks::None, false},
        {"by its file, untouched for ten minutes, found where locks work", byFile, 10min, Locks::All, false},
        {"by a lock, which a start without locks cannot try", byLock, 10min, Locks::None, true},
        {"by a lock that ended", byLock, 0s, Locks::All, false},
        {"by a lock that ended, found where only files lock", byLock, 0s, Locks::OnlyFiles, false},
    };
    for (const auto& [what, claim, untouched, locks, isHeld] : cases) {
        SCOPED_TRACE(testing::Message() << what << ", " << nameOf(locks));
        clear();
        put("running.lock", claim);
        // Has to follow `put`, which writes the file and so dates it to now.
        age(untouched);
        const FileSystem system({locks});
        const StorageLock lock(storage);
        EXPECT_EQ(lock.isHeldByAnotherRun(), isHeld);
        EXPECT_EQ(lock.holdingHost(), QString(isHeld ? "other-computer" : ""));
        EXPECT_EQ(content().contains(naming(getpid()).c_str()), !isHeld);
    }
}

TEST_F(LockTest, OnlyARunThatClaimsByItsFileTouchesItAndARenamedHostKeepsTheClaimItsOwn) {
    for (const Locks locks : {Locks::All, Locks::None}) {
        SCOPED_TRACE(nameOf(locks));
        clear();
        qputenv("TAVIK_HOST_NAME", "this-computer");
        const FileSystem system({locks});
        // The short interval makes the touches that otherwise keep a claim fresh come within the
        // test's wait.
        const StorageLock lock(storage, 1ms);
        qputenv("TAVIK_HOST_NAME", "renamed-computer");
        // Ten minutes back, so an age under one minute afterwards can only come from a touch made
        // since.
        age(10min);
        // Timers fire in the order that they fall due, so by this one's time the lock's has fired often.
        bool isDue = false;
        QTimer::singleShot(20ms, [&isDue] { isDue = true; });
        // Waiting this way runs the event loop, without which no timer would fire in this thread.
        ASSERT_TRUE(QTest::qWaitFor([&isDue] { return isDue; }, 10'000));
        EXPECT_EQ(untouchedFor() < 1min, locks == Locks::None)
            << (locks == Locks::None ? "the claim was never touched" : "a wake-up where the lock holds");
        if (locks == Locks::None) {
            qputenv("TAVIK_HOST_NAME", "other-computer");
            const StorageLock other(storage);
            EXPECT_TRUE(other.isHeldByAnotherRun());
            // The name is the one held when the claim was made, not "renamed-computer": touching
            // the file renews its date and leaves its text.
            EXPECT_EQ(other.holdingHost(), QString("this-computer"));
        }
    }
}

/// Holds each landing of the file until the thread that lets go of the claim has done so, or waits for
/// something, as for the writer; then notes whether the claim still stood when the file landed.
class LandingWatch : public FileSystem {
public:
    LandingWatch(const QDir& storage, Locks locks, QString file)
        : FileSystem({locks}), storage(storage), locks(locks), file(std::move(file)) {}

    int rename(const char* from, const char* to) override {
        // Other files land at once; holding them back as well could stall writes that the watched
        // one has to wait for.
        if (QFile::decodeName(to) != storage.filePath(file))
            return FileSystem::rename(from, to);
        // First waits for the release to begin, then until the claim is gone or the releasing
        // thread sleeps. A lock that let go too early thus gets the time to show it. The old
        // `isTimely` comes last, so one timeout stays recorded through later landings.
        isTimely = awaitUntil([this] { return isLettingGo.load(); }) &&
                   awaitUntil([this] { return !isClaimed() || waitsForSomething(lettingGo); }) && isTimely;
        const int result = FileSystem::rename(from, to);
        (isClaimed() ? landedInClaim : landedOutside)++;
        return result;
    }

    /// Set just before the claim is let go.
    std::atomic<bool> isLettingGo = false;
    std::atomic<int> landedInClaim = 0;
    std::atomic<int> landedOutside = 0;
    std::atomic<bool> isTimely = true;

private:
    static bool awaitUntil(const std::function<bool()>& condition) {
        // Bounded, so that a release that never comes fails the test through `isTimely` instead of
        // hanging it.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    /// Whether the thread sleeps, as one does that waits for another.
    static bool waitsForSomething(pid_t thread) {
        const QByteArray status =
            readFile("/proc/self/task/" + QString::number(thread) + "/stat").value_or("");
        // The state follows the thread's name, which stands in parentheses and may hold some
        // itself, so the last one counts. In "77 (a) b) S" it is at 8, and the state two further
        // on, at 10. An unreadable file gives -1 and counts as not asleep.
        const qsizetype nameEnd = status.lastIndexOf(')');
        return nameEnd > 0 && status.mid(nameEnd + 2, 1) == "S";
    }
    /// The lock file names this process, and the directory's lock is taken, where there are locks.
    bool isClaimed() const {
        const QByteArray name = QFile::encodeName(storage.path());
        const int directory = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // The directory was opened anew, so this conflicts with the lock even within one process.
        // If it was free, the attempt takes it for a moment, until the close. `errno` is read
        // before closing can change it.
        const bool isLocked = ::flock(directory, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(directory);
        const QByteArray claim = readFile(storage.filePath("running.lock")).value_or("");
        return claim.contains(naming(getpid()).c_str()) && (isLocked || locks == Locks::None);
    }

    QDir storage;
    Locks locks;
    QString file;
    // Taken when the watch is made, so the watch must be made on the thread that later lets go of
    // the claim.
    pid_t lettingGo = gettid();
};

TEST_F(LockTest, TheClaimLastsUntilTheLastWritesOfTheRunHaveLanded) {
    for (const Locks locks : {Locks::All, Locks::None}) {
        SCOPED_TRACE(nameOf(locks));
        clear();
        FileWriter writer;
        LandingWatch watch(storage, locks, "DeviceServices.json");
        std::optional<StorageLock> lock(std::in_place, storage);
        ASSERT_FALSE(lock->isHeldByAnotherRun());
        {
            // Its end hands its last write again, for the game's last writes to take along.
            ServiceMemory memory(path("DeviceServices.json"), writer);
            memory.store({{"bestScore", 5}});
        }
        // Landings of the watched file are blocked up to here, so waiting for the writer any
        // earlier would run into the time limit.
        watch.isLettingGo = true;
        lock.reset();
        writer.await();
        EXPECT_TRUE(watch.isTimely);
        // Without this, a run in which the file never landed would pass the next check as well.
        EXPECT_GT(watch.landedInClaim, 0);
        EXPECT_EQ(watch.landedOutside, 0) << "the next start could have read the folder mid-write";
        EXPECT_EQ(content("DeviceServices.json"), R"({"bestScore":5})");
    }
}

} // namespace

} // namespace tavik
