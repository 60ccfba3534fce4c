#include "fixtures/FileTrouble.h"
#include "fixtures/LoggedWarnings.h"
#include "fixtures/Printers.h"
#include "platform/runtime/StorageLock.h"

#include <QSysInfo>
#include <QTemporaryDir>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavik {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LockTest : public testing::Test {
protected:
    LockTest() { QDir(home.path()).mkpath("storage"); }

    QString path(const QString& name = "running.lock") const { return storage.filePath(name); }
    QByteArray content(const QString& name = "running.lock") const {
        return readFile(path(name)).value_or("(none)");
    }
    QStringList entries() const {
        return storage.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    }
    void put(const QString& name, const QByteArray& bytes) const {
        ASSERT_TRUE(replaceFile(path(name), bytes));
    }
    void clear() {
        storage.removeRecursively();
        storage.mkpath(".");
    }

    QTemporaryDir home;
    QDir storage{home.filePath("storage")};
};

/// Takes the claim in a child process, which is then killed.
class ClaimingProcess {
public:
    explicit ClaimingProcess(const QDir& storage) {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        child = fork();
        if (child == 0) {
            const StorageLock lock(storage);
            const char answer = lock.isHeldByAnotherRun() ? 'n' : 'y';
            [[maybe_unused]] const auto written = ::write(ready[1], &answer, 1);
            pause();
            _exit(0);
        }
        char answer = 0;
        EXPECT_EQ(::read(ready[0], &answer, 1), 1);
        EXPECT_EQ(answer, 'y');
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ClaimingProcess(const ClaimingProcess&) = delete;
    ClaimingProcess& operator=(const ClaimingProcess&) = delete;
    ~ClaimingProcess() {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }

private:
    pid_t child = -1;
};

TEST_F(LockTest, OnlyALiveRunHoldsTheStorageAndNoFileCanFakeOrKeepItsClaim) {
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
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
        EXPECT_TRUE(StorageLock(storage).isHeldByAnotherRun()) << "a second copy in the same process";
    }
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
    std::signal(SIGXFSZ, SIG_IGN);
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
    EXPECT_FALSE(QFileInfo(storage.path()).isWritable());
    const StorageLock lock(storage);
    EXPECT_FALSE(lock.isHeldByAnotherRun());
    EXPECT_TRUE(StorageLock(storage).isHeldByAnotherRun());
}

/// A file system that keeps no locks.
class WithoutLocks : public FileCalls {
public:
    int flock(int, int) override {
        errno = ENOLCK;
        return -1;
    }

private:
    Override override{*this};
};

TEST_F(LockTest, WhereTheSystemKeepsNoLocksALockFileAdmitsOneCopyOnlyAndSaysSo) {
    const LoggedWarnings log("tavik.files");
    const WithoutLocks withoutLocks;
    {
        const StorageLock lock(storage);
        EXPECT_FALSE(lock.isHeldByAnotherRun());
        EXPECT_TRUE(StorageLock(storage).isHeldByAnotherRun());
    }
    EXPECT_FALSE(StorageLock(storage).isHeldByAnotherRun()) << "the claim ended with the run";
    {
        const ClaimingProcess other(storage);
        EXPECT_TRUE(StorageLock(storage).isHeldByAnotherRun());
    }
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

TEST_F(LockTest, WithoutLocksOnlyTheClaimOfALiveProcessOfThisBootOnThisHostKeepsAStartOut) {
    const WithoutLocks withoutLocks;
    const ClaimingProcess other(storage);
    const QByteArray live = content("running.lock");
    // The claim names the run by each of these, so each one that is found otherwise makes it another's.
    const auto with = [&live](const QByteArray& field, const QByteArray& value) {
        QList<QByteArray> lines = live.split('\n');
        const auto named = std::ranges::find_if(lines, [&](const QByteArray& line) {
            return line.startsWith(field + ' ') && line.size() > field.size() + 1;
        });
        EXPECT_NE(named, lines.end()) << "the claim names no " << field.toStdString();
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
        {"a process on another host", with("host", "another-computer"), false},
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
            EXPECT_EQ(content("running.lock").contains("\nprocess " + QByteArray::number(getpid()) + "\n"),
                      !isHeld);
        }
        EXPECT_EQ(entries(), isHeld ? QStringList{"running.lock"} : QStringList())
            << "only the run that made the claim deletes it";
    }
}

/// Keeps no locks, and starts a second claim of the directory just before the first makes the n-th call of
/// those that make and move files, as a second copy started at that moment would.
class SecondStartAt : public FileCalls {
public:
    SecondStartAt(const QDir& storage, int at) : storage(storage), at(at) {}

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
        return FileCalls::link(from, to);
    }
    int unlink(const char* path) override {
        step();
        return FileCalls::unlink(path);
    }

    std::optional<StorageLock> second;

private:
    void step() {
        if (++count == at && !second)
            second.emplace(storage);
    }

    QDir storage;
    int at;
    int count = 0;
    Override override{*this};
};

TEST_F(LockTest, WithoutLocksOfTwoStartsThatFindTheSameStaleClaimOneRunsWhicheverCameInWhen) {
    {
        const WithoutLocks withoutLocks;
        const ClaimingProcess killed(storage);
    }
    const QByteArray stale = content("running.lock");
    ASSERT_THAT(stale.toStdString(), testing::HasSubstr("process "));
    for (int at = 1;; ++at) {
        SCOPED_TRACE(testing::Message() << "the second start came before call " << at);
        clear();
        put("running.lock", stale);
        SecondStartAt calls(storage, at);
        const StorageLock first(storage);
        if (!calls.second)
            break;
        EXPECT_NE(first.isHeldByAnotherRun(), calls.second->isHeldByAnotherRun());
    }
}

} // namespace

} // namespace tavik
