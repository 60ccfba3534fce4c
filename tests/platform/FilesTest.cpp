/*
 * Tests how files are replaced, read, removed and set aside in a real temporary folder, first by
 * direct calls, then through the queueing writer, then through the service memory. Objects that
 * take the place of the system's file calls make a chosen call fail or hold the writer back while
 * they live, so blocks in braces set how long the trouble lasts. The writer works in the
 * background, so a test awaits it before it expects the writer's changes on the disk.
 */
#include "fixtures/FileTrouble.h"
#include "fixtures/LoggedWarnings.h"
#include "fixtures/Printers.h"
#include "platform/outside/device/ServiceMemory.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <atomic>
#include <latch>
#include <sys/stat.h>

namespace tavik {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using State = StoredFile::State;

const QByteArray OLD = R"({"bestScore":4})";
// This is 1024 bytes long and the old content 15, so a file that was cut short or partly
// overwritten matches neither.
const QByteArray NEW = QByteArray(R"({"bestScore":5,"pad":")") + QByteArray(1000, 'x') + "\"}";

// The storage folder lies inside the temporary home, so a file put straight into home is outside
// the storage but still goes with the test.
class FilesTest : public testing::Test {
protected:
    FilesTest() { QDir(home.path()).mkpath("storage"); }

    QString path(const QString& name = "file") const { return storage.filePath(name); }
    QByteArray content(const QString& name = "file") const { return readFile(path(name)).value_or("(none)"); }
    QStringList entries() const {
        // System takes in fifos and links that lead nowhere, so a stray one shows up. Names that
        // begin with a dot are not listed.
        return storage.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    }
    void put(const QString& name, const QByteArray& bytes) const {
        // A fatal failure here returns from this helper only; the test that called it runs on and
        // is marked as failed.
        ASSERT_TRUE(replaceFile(path(name), bytes));
    }
    void link(const QString& target, const QString& name = "file") const {
        ASSERT_TRUE(QFile::link(target, path(name)));
    }
    void clear() {
        storage.removeRecursively();
        storage.mkpath(".");
    }
    OrdinaryUser asOrdinaryUser() const { return OrdinaryUser({home.path(), storage.path()}); }

    QTemporaryDir home;
    QDir storage{home.filePath("storage")};
};

TEST_F(FilesTest, WhicheverCallFailsTheFileIsOldOrNewAndWholeAndNothingIsLeft) {
    for (const bool hadFile : {true, false}) {
        for (const auto kind : FailingFileCalls::KINDS) {
            // Lets the first call of one kind fail, then the second, and so on until a run makes
            // fewer calls than that. If a kind is called twice, rounds 1 and 2 fail, and round 3
            // runs through and ends the loop.
            for (int failing = 1;; ++failing) {
                SCOPED_TRACE(testing::Message()
                             << nameOf(kind) << " " << failing << (hadFile ? "" : ", new"));
                ASSERT_LT(failing, 100);
                clear();
                if (hadFile)
                    put("file", OLD);
                bool isReplaced = false;
                bool hasFailed = false;
                bool hasRenamed = false;
                {
                    FailingFileCalls calls(kind, failing);
                    isReplaced = replaceFile(path(), NEW);
                    hasFailed = calls.hasFailed();
                    hasRenamed = calls.hasRenamed();
                }
                // The rename is the turning point: before it the old state must stand, after it
                // the new content does, even when a later step fails and the answer is no.
                EXPECT_EQ(content(), hasRenamed ? NEW : hadFile ? OLD : "(none)");
                EXPECT_EQ(entries(), hasRenamed || hadFile ? QStringList("file") : QStringList());
                EXPECT_TRUE(hasRenamed || !isReplaced) << "said yes without replacing";
                if (!hasFailed) {
                    EXPECT_TRUE(isReplaced);
                    // Running through at count 1 would mean that this kind of call is not made at
                    // all, and the loop would have tested nothing.
                    EXPECT_GT(failing, 1) << "every kind of call is made";
                    break;
                }
            }
        }
    }
}

TEST_F(FilesTest, AReadOnlyFileAndALinkAreReplacedAndNothingIsWrittenThroughTheLink) {
    put("file", OLD);
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QString outside = home.filePath("outside");
    ASSERT_TRUE(replaceFile(outside, OLD));
    link(outside, "linked");
    {
        const auto user = asOrdinaryUser();
        // A read-only file does not stop this, since a rename needs write permission on the folder
        // and not on the file that it replaces.
        EXPECT_TRUE(replaceFile(path(), NEW));
        EXPECT_TRUE(replaceFile(path("linked"), NEW));
    }
    EXPECT_EQ(content(), NEW);
    EXPECT_EQ(content("linked"), NEW);
    EXPECT_FALSE(QFileInfo(path("linked")).isSymLink());
    EXPECT_EQ(readFile(outside), OLD);
}

TEST_F(FilesTest, OnlyARegularFileOfASaneSizeIsReadAndNothingBlocks) {
    const QString outside = home.filePath("outside");
    ASSERT_TRUE(replaceFile(outside, OLD));
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"missing", [] {}},
        {"regular", [&] { put("file", OLD); }},
        {"largest", [&] { put("file", QByteArray(MAX_STORED_FILE_SIZE, ' ')); }},
        {"too large", [&] { put("file", QByteArray(MAX_STORED_FILE_SIZE + 1, ' ')); }},
        {"fifo", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(path()).constData(), 0666), 0); }},
        {"directory", [&] { storage.mkdir("file"); }},
        {"link nearby", [&] { put("other", OLD), link("other"); }},
        {"link outside", [&] { link(outside); }},
        {"link to a device", [&] { link("/dev/zero"); }},
        {"dangling link", [&] { link("gone"); }},
    };
    // Matched to the cases above by position, so a case added or moved there needs the same change
    // here.
    const std::pair<State, qsizetype> expected[] = {
        {State::Missing, 0},       {State::Read, OLD.size()}, {State::Read, MAX_STORED_FILE_SIZE},
        {State::Unfit, 0},         {State::Unfit, 0},         {State::Unfit, 0},
        {State::Read, OLD.size()}, {State::Unfit, 0},         {State::Unfit, 0},
        {State::Unfit, 0},
    };
    for (int index = 0; const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        clear();
        make();
        QElapsedTimer clock;
        clock.start();
        const StoredFile file = readStoredFile(path());
        EXPECT_EQ(file.state, expected[index].first);
        // The index moves on here, after its last use in the round; a check of the expected values
        // added below would see the next case's entry.
        EXPECT_EQ(file.content.size(), expected[index++].second);
        EXPECT_LT(clock.elapsed(), 2000);
    }
}

TEST_F(FilesTest, AFileWithoutPermissionIsOutOfReachAndOneBehindAFileIsMissing) {
    put("file", OLD);
    QFile::setPermissions(path(), QFile::WriteOwner);
    {
        const auto user = asOrdinaryUser();
        EXPECT_EQ(readStoredFile(path()).state, State::OutOfReach);
    }
    // A path that leads through a regular file cannot exist, so it counts as missing and not as
    // out of reach.
    EXPECT_EQ(readStoredFile(path() + "/file").state, State::Missing);
}

/// Stops a replacement between its write and its rename, as a kill there would.
class KilledBeforeRename : public FileCalls {
public:
    int rename(const char*, const char*) override {
        errno = EIO;
        return -1;
    }
    // Claims success and removes nothing, so the partial file stays on the disk as it would after
    // a kill.
    int unlink(const char*) override { return 0; }

private:
    Override override{*this};
};

TEST_F(FilesTest, OnlyTheLeftoversOfAReplacementAreRemoved) {
    put("file", OLD);
    {
        const KilledBeforeRename killed;
        EXPECT_FALSE(replaceFile(path(), NEW));
        EXPECT_FALSE(replaceFile(path("other"), NEW));
    }
    ASSERT_EQ(entries().size(), 3);
    const QStringList kept = {"file",        "file.aside",  "file.aside-2", "file.Ab1C2d",
                              "file.000000", "file.backup", "other.Ab1C2d"};
    // Names close to the pattern. The one with ".x" at its end and the one with five characters
    // after the last dash must stay; "000000" has six and goes, along with the partial file of the
    // failed replacement. The first name is skipped because "file" exists already.
    for (const QString& name :
         kept.mid(1) + QStringList{"file.tavik-partial-Ab1C2d.x", "file.tavik-partial-Ab1C2",
                                   "file.tavik-partial-000000"})
        put(name, OLD);
    // A folder and a link stay even though their names fit.
    storage.mkdir("file.tavik-partial-Dir123");
    link(home.filePath("outside"), "file.tavik-partial-Link12");
    removeLeftovers(path());
    EXPECT_THAT(entries(),
                UnorderedElementsAre("file", "file.aside", "file.aside-2", "file.Ab1C2d", "file.000000",
                                     "file.backup", "other.Ab1C2d", testing::Truly([](const QString& name) {
                                         // The ending of this name is not known beforehand. It
                                         // belongs to another file's replacement, so it stays too.
                                         return name.startsWith("other.tavik-partial-");
                                     }),
                                     "file.tavik-partial-Ab1C2d.x", "file.tavik-partial-Ab1C2",
                                     "file.tavik-partial-Dir123", "file.tavik-partial-Link12"));
    EXPECT_EQ(content(), OLD);
}

TEST_F(FilesTest, AsideNamesAreSharedAndNeverTaken) {
    EXPECT_EQ(freeAsideSuffix({path("a"), path("b")}), ".aside");
    put("b.aside", OLD);
    link("gone", "a.aside-2");
    // A suffix must be free beside every path: ".aside" is taken beside b, and ".aside-2" beside a
    // by a link that leads nowhere, so ".aside-3" is next.
    EXPECT_EQ(freeAsideSuffix({path("a"), path("b")}), ".aside-3");

    put("a", OLD);
    EXPECT_TRUE(setAside(path("a")));
    EXPECT_TRUE(setAside(path("missing")));
    EXPECT_EQ(content("a.aside"), OLD);
}

/// Holds the writer in its first open until let go, and fails the first opens, as many as asked.
class HeldFileCalls : public FileCalls {
public:
    explicit HeldFileCalls(int failing = 0) : failing(failing) {}

    int open(const char* path, int flags, int mode) override {
        release.wait();
        // Counts opens across all files, so with 2 the first and second fail and the third goes to
        // the disk.
        if (++opens <= failing) {
            errno = EIO;
            return -1;
        }
        return FileCalls::open(path, flags, mode);
    }

    // A latch opens once and stays open, so a single count_down() lets the held open and the later
    // ones through. It must come before await(), which would otherwise wait for a writer that
    // cannot go on.
    std::latch release{1};

private:
    int failing;
    std::atomic<int> opens = 0;
    Override override{*this};
};

TEST_F(FilesTest, TheWriterLandsChangesInTheOrderAskedAndAnswersForThemMeanwhile) {
    put("kept", OLD);
    put("gone", OLD);
    FileWriter writer;
    HeldFileCalls calls;
    writer.replace(path("kept"), "first");
    writer.replace(path("kept"), NEW);
    writer.remove(path("gone"));

    // The newest request for a path answers for it, and a removal answers as a missing file.
    EXPECT_EQ(writer.pending(path("kept"))->content, NEW);
    EXPECT_EQ(writer.pending(path("gone"))->state, State::Missing);
    EXPECT_FALSE(writer.pending(path("other")));
    EXPECT_EQ(content("kept"), OLD) << "the disk is reached later";

    calls.release.count_down();
    writer.await();
    EXPECT_FALSE(writer.pending(path("kept")));
    EXPECT_EQ(content("kept"), NEW);
    EXPECT_THAT(entries(), ElementsAre("kept"));
    EXPECT_THAT(writer.takeFailures(), IsEmpty());
}

TEST_F(FilesTest, TheWriterKeepsAFailedReplacementForItsOwnerUnlessALaterOneFollows) {
    FileWriter writer;
    {
        // The one failing open hits the older replacement, and the newer one succeeds. In the
        // second block nothing follows the failure, so it is handed back with its path and
        // content.
        HeldFileCalls calls(1);
        writer.replace(path(), OLD);
        writer.replace(path(), NEW);
        calls.release.count_down();
        writer.await();
    }
    EXPECT_THAT(writer.takeFailures(), IsEmpty()) << "the later replacement made up for the first";
    EXPECT_EQ(content(), NEW);
    {
        HeldFileCalls calls(1);
        writer.replace(path(), OLD);
        calls.release.count_down();
        writer.await();
    }
    const std::vector<FileWriter::Change> failures = writer.takeFailures();
    ASSERT_EQ(failures.size(), 1U);
    EXPECT_EQ(failures.front().path, path());
    EXPECT_EQ(failures.front().content, OLD);
    EXPECT_EQ(content(), NEW);
    EXPECT_THAT(writer.takeFailures(), IsEmpty()) << "each failure is handed over once";
}

/// The second sync is the folder's, after the rename: the file is then in place and the writer's own, but
/// the replacement is made again, so that the rename lasts.
TEST_F(FilesTest, AReplacementWhoseFolderSyncFailsIsInPlaceAndStillCountsAsFailed) {
    for (const int failing : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "sync " << failing);
        FileWriter writer;
        {
            const FailingFileCalls calls(FailingFileCalls::Kind::Sync, failing);
            writer.replace(path(), NEW);
            writer.await();
        }
        // The first sync comes before the rename, so its failure leaves nothing in place. Both
        // rounds report one failure all the same.
        EXPECT_EQ(writer.hasPlaced(path()), failing == 2);
        EXPECT_EQ(QFile::exists(path()), failing == 2);
        EXPECT_EQ(writer.takeFailures().size(), 1U);
        writer.forget();
        EXPECT_FALSE(writer.hasPlaced(path())) << "forgotten with the run";
        QFile::remove(path());
    }
}

TEST_F(FilesTest, AReplacementAheadOfLaterOnesLandsFirstAndOneAfterEarlierOnesWaitsForThemToLand) {
    FileWriter writer;
    {
        HeldFileCalls calls(2); // The note fails, and fails again ahead of the game's file.
        writer.replace(path("note"), OLD, FileWriter::Order::AheadOfLater);
        writer.replace(path("game"), OLD);
        calls.release.count_down();
        writer.await();
        // Both failing opens went to the note: once on its own, once more before the game's file,
        // which was then not tried. The game's file is handed back as failed, while the note stays
        // pending with the writer.
        EXPECT_THAT(entries(), IsEmpty());
        EXPECT_THAT(writer.takeFailures(),
                    ElementsAre(testing::Field(&FileWriter::Change::path, path("game"))));
        EXPECT_EQ(writer.pending(path("note"))->content, OLD);

        writer.replace(path("game"), NEW);
        writer.await();
        EXPECT_EQ(content("note"), OLD);
        EXPECT_EQ(content("game"), NEW);
    }
    {
        HeldFileCalls calls(1); // The game's file fails, and the note waits for it.
        writer.replace(path("game"), OLD);
        writer.replace(path("note"), NEW, FileWriter::Order::AfterEarlier);
        writer.replace(path("other"), NEW);
        calls.release.count_down();
        writer.await();
        // Still the content from the first block, as the new note waits behind the failed game
        // file.
        EXPECT_EQ(content("note"), OLD);
        EXPECT_EQ(content("other"), NEW) << "later changes go past";
        EXPECT_EQ(writer.pending(path("note"))->content, NEW);

        writer.takeFailures();
        writer.replace(path("game"), OLD);
        writer.await();
        EXPECT_EQ(content("note"), NEW);
        EXPECT_FALSE(writer.pending(path("note")));
    }
}

TEST_F(FilesTest, TheWriterLogsTheFirstFailureOfEachFileWithItsCause) {
    const LoggedWarnings log("tavik.files");
    storage.mkpath("folder/inside");
    FileWriter writer;
    {
        // Opens 1 and 2 fail for the first file, which is logged once, and open 3 for the second.
        // The last replacement of the first file gets through, so only the second is left to take.
        // The folder's failed removal is logged but not handed back.
        HeldFileCalls calls(3);
        writer.replace(path("first"), OLD);
        writer.replace(path("first"), NEW);
        writer.replace(path("second"), OLD);
        writer.remove(path("folder")); // A folder is no file to remove.
        writer.remove(path("missing"));
        writer.replace(path("first"), NEW);
        calls.release.count_down();
        writer.await();
    }
    EXPECT_EQ(content("first"), NEW);
    const auto cause = [](int error) {
        return qt_error_string(error) + " (errno " + QString::number(error) + ")";
    };
    EXPECT_THAT(log.messages(), ElementsAre("Could not write " + path("first") + ": " + cause(EIO),
                                            "Could not write " + path("second") + ": " + cause(EIO),
                                            "Could not remove " + path("folder") + ": " + cause(EISDIR)));
    EXPECT_THAT(writer.takeFailures(),
                ElementsAre(testing::Field(&FileWriter::Change::path, path("second"))));
}

// Adds a writer that the memories of a test share. As a member of the derived class it is
// destroyed before the base's temporary folder.
class ServiceMemoryTest : public FilesTest {
protected:
    /// Once the writer has done what it was asked.
    QByteArray written(const QString& name = "file") {
        writer.await();
        return content(name);
    }

    FileWriter writer;
};

TEST_F(ServiceMemoryTest, ADamagedMemoryIsSetAsideAndNothingIsWrittenThroughALink) {
    const QString outside = home.filePath("outside");
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"empty", [&] { put("file", ""); }},
        {"cut off", [&] { put("file", R"({"bestScore":4,"offer)"); }},
        {"not an object", [&] { put("file", "[4]"); }},
        {"too large", [&] { put("file", "{}" + QByteArray(MAX_STORED_FILE_SIZE, ' ')); }},
        {"fifo", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(path()).constData(), 0666), 0); }},
        {"link outside", [&] { link(outside); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        clear();
        ASSERT_TRUE(replaceFile(outside, OLD));
        // Takes the first aside name, so the damaged file must go to "file.aside-2".
        put("file.aside", "earlier");
        make();
        {
            ServiceMemory memory(path(), writer);
            // Damaged content reads as no value at all. The "too large" case starts with a valid
            // object, so its size alone rules it out.
            EXPECT_TRUE(memory.value("bestScore").isUndefined());
            memory.store({{"bestScore", 5}});
        }
        EXPECT_EQ(written(), R"({"bestScore":5})");
        EXPECT_EQ(written("file.aside"), "earlier");
        EXPECT_THAT(entries(), UnorderedElementsAre("file", "file.aside", "file.aside-2"));
        EXPECT_EQ(readFile(outside), OLD);
    }
}

TEST_F(ServiceMemoryTest, ADamagedMemoryThatCannotBeMovedYetIsNotSavedOver) {
    put("file", "{broken");
    // The owner's write permission on the folder is left out, so nothing in it can be renamed or
    // created.
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(storage.path(), readOnly);
    // Held outside the block so that it outlives the ordinary user and can end after the
    // permission is back.
    std::optional<ServiceMemory> memory;
    {
        const OrdinaryUser user({home.path()});
        memory.emplace(path(), writer);
        memory->store({{"bestScore", 5}});
    }
    EXPECT_EQ(written(), "{broken");
    QFile::setPermissions(storage.path(), readOnly | QFile::WriteOwner);
    // Ending the memory tries again: now the broken file moves aside and the remembered value is
    // written.
    memory.reset();
    EXPECT_EQ(written(), R"({"bestScore":5})") << "the end of the run made up for it";
    EXPECT_EQ(written("file.aside"), "{broken");
}

TEST_F(ServiceMemoryTest, AMemoryOutOfReachIsLeftAloneAndTheRunRemembersBesideIt) {
    put("file", OLD);
    QFile::setPermissions(path(), QFile::WriteOwner);
    // Three runs in turn. The first finds no "file.apart" and knows no score; the second gets 5
    // from it and the third 6, while "file" itself stays unread.
    for (const int score : {5, 6, 7}) {
        const auto user = asOrdinaryUser();
        ServiceMemory memory(path(), writer);
        EXPECT_EQ(memory.value("bestScore"),
                  score == 5 ? QJsonValue(QJsonValue::Undefined) : QJsonValue(score - 1))
            << "every such run goes on from the same file";
        memory.store({{"bestScore", score}});
    }
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(written(), OLD);
    EXPECT_EQ(written("file.apart"), R"({"bestScore":7})");
    EXPECT_THAT(entries(), UnorderedElementsAre("file", "file.apart"));
    EXPECT_EQ(ServiceMemory(path(), writer).value("bestScore"), 4)
        << "the real file wins once it can be read";

    QFile::setPermissions(path(), QFile::WriteOwner);
    QFile::setPermissions(path("file.apart"), QFile::WriteOwner);
    {
        const auto user = asOrdinaryUser();
        ServiceMemory memory(path(), writer);
        EXPECT_TRUE(memory.value("bestScore").isUndefined());
        memory.store({{"bestScore", 8}});
    }
    QFile::setPermissions(path("file.apart"), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(written("file.apart"), R"({"bestScore":7})") << "the run's own file out of reach stays too";
    EXPECT_THAT(entries(), UnorderedElementsAre("file", "file.apart"));
}

TEST_F(ServiceMemoryTest, OnlyTheFirstFailedStoreIsLoggedWithItsCause) {
    const LoggedWarnings log("tavik.files");
    ServiceMemory memory(path(), writer);
    // The first store meets a failing open and the second a failing rename, yet one message is
    // expected.
    for (const auto kind : {FailingFileCalls::Kind::Open, FailingFileCalls::Kind::Rename}) {
        const FailingFileCalls failing(kind, 1);
        memory.store({{"bestScore", 5}});
    }
    EXPECT_THAT(log.messages(), ElementsAre("Could not write " + path() + ": " + qt_error_string(EIO) +
                                            " (errno " + QString::number(EIO) + ")"));
}

TEST_F(ServiceMemoryTest, AFailedStoreIsMadeUpForAtTheEndOfTheRun) {
    put("file", OLD);
    put("file.tavik-partial-x1Y2z3", "left by a killed run");
    {
        ServiceMemory memory(path(), writer);
        EXPECT_EQ(memory.value("bestScore"), 4);
        EXPECT_THAT(entries(), ElementsAre("file"));
        {
            const FailingFileCalls failing(FailingFileCalls::Kind::Rename, 1);
            memory.store({{"bestScore", 5}});
        }
        // The failed rename left the old content; the memory still holds 5 and writes it when this
        // block ends it.
        EXPECT_EQ(written(), OLD);
    }
    EXPECT_EQ(written(), R"({"bestScore":5})");
}

} // namespace

} // namespace tavik
