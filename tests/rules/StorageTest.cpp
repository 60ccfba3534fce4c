#include "fixtures/FileTrouble.h"
#include "fixtures/RulesFixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringEncoder>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace tavik {

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

constexpr auto STATUS = "SaldrinDataStatus";
constexpr auto INDEX = "SaldrinDataIndex";
constexpr auto OLDER = "GameStats.xml";

constexpr auto VERSIONED_FILE = R"(<?xml version="1.0"?><stats version="2" hints="42"><packs>
  <level1><FRANCE><isComplete>true</isComplete></FRANCE><JAPAN/></level1>
  <level2><SOUTHAFRICA>
    <isComplete>false</isComplete><isClueOneEnabled>true</isClueOneEnabled>
    <renderString>00000 100000</renderString><optionsState>10000000000001</optionsState>
  </SOUTHAFRICA></level2></packs></stats>)";

/// Cuts every write short, as a full disk does. The writer writes what was asked before it on a disk with
/// room, and what was asked while it lived on the full one.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytesPerFile = 100) {
        awaitFileWriter();
        getrlimit(RLIMIT_FSIZE, &normal);
        const rlimit small{bytesPerFile, normal.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        awaitFileWriter();
        setrlimit(RLIMIT_FSIZE, &normal);
    }

private:
    rlimit normal;
};

/// For as long as it lives, the storage can be read but not changed, by an ordinary user that the test
/// acts as; so too for the writer, as for FullDisk.
class ReadOnlyStorage {
public:
    explicit ReadOnlyStorage(const TestRuntime& runtime) : path(runtime.storage.path()) {
        awaitFileWriter();
        QFile::setPermissions(runtime.home.path(), SEARCHABLE | QFile::WriteOwner);
        QFile::setPermissions(path, SEARCHABLE);
        for (const char* name : {STATUS, INDEX})
            QFile::setPermissions(runtime.storage.filePath(name), READABLE | QFile::WriteOwner);
        user.emplace(QStringList());
    }
    ReadOnlyStorage(const ReadOnlyStorage&) = delete;
    ReadOnlyStorage& operator=(const ReadOnlyStorage&) = delete;
    ~ReadOnlyStorage() {
        user.reset();
        QFile::setPermissions(path, SEARCHABLE | QFile::WriteOwner);
    }

private:
    static constexpr auto READABLE = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    static constexpr auto SEARCHABLE = READABLE | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

    QString path;
    std::optional<OrdinaryUser> user;
};

class StorageTest : public RulesFixture {
protected:
    void editJson(const QString& name, const std::function<void(QJsonObject&)>& edit) {
        QJsonObject object = QJsonDocument::fromJson(file(name)).object();
        edit(object);
        putFile(name, QJsonDocument(object).toJson());
    }

    void wipe() {
        quit();
        runtime.storage.removeRecursively();
    }

    void reset() { player->send(SettingsEvent{SettingsEvent::RESET_GAME_DATA}); }
};

TEST_F(StorageTest, TheFirstStartWritesBothFilesInTheirExactForm) {
    runtime.deviceLanguage = "sv";
    start();

    const QString bits = QString(26, u'A') + "==";
    const QString words = (QString(76, u'A') + "\\n").repeated(5) + QString(12, u'A');
    EXPECT_EQ(
        QString(file(STATUS)),
        QString(
            R"({"answerState":"%2","clueOneStatus":"%1","clueTwoStatus":"%1","completionStatus":"%1",)"
            R"("currentLocale":"sv","firstRunInfo":"Wed Mar 5 2014","guessTriesCount":0,"hintsCount":300,)"
            R"("indexMap":null,"optionsState":"%2","renderString":"%2","soundState":1,"usedHints":0,)"
            R"("version":"1.0.0","vibrationState":1})")
            .arg(bits, words));
    EXPECT_TRUE(file(INDEX).contains(R"("level1_FRANCE":0,)"));
    EXPECT_TRUE(file(INDEX).contains(R"("level2_SOUTHAFRICA":25,)"));
    EXPECT_EQ(saved().indexMap.size(), 147);
    EXPECT_EQ(saved(), player->record());
    EXPECT_THAT(files(), UnorderedElementsAre(STATUS, INDEX));
}

TEST_F(StorageTest, ARestartFindsProgressAndSettingsAndWritesNothing) {
    start();
    player->solve(0, 3);
    player->send(SettingsEvent{SettingsEvent::SAVE_CURRENT_VIBRATION_STATE, 0});
    player->send(SettingsEvent{SettingsEvent::SAVE_NEW_LOCALE, 1, "pl"});
    const GameDataVO before = player->record();

    editJson(STATUS, [](QJsonObject& status) { status["unknown"] = true; });
    editJson(INDEX, [](QJsonObject&) {});
    const QByteArray onDisk = file(STATUS) + file(INDEX);
    start();
    EXPECT_EQ(player->record(), before);
    EXPECT_EQ(file(STATUS) + file(INDEX), onDisk);
    EXPECT_EQ(
        player->ask(SettingsEvent{SettingsEvent::FETCH_SETTINGS_DATA}, SettingsEvent::SETTINGS_DATA_FETCHED)
            .data,
        2);
    EXPECT_EQ(
        player
            ->ask(SettingsEvent{{"SettingsEvent.LOAD_SAVED_LOCALE "}}, SettingsEvent::CURRENT_LOCALE_FETCHED)
            .locale,
        "pl");
}

TEST_F(StorageTest, AVersionedOlderFileIsConvertedOnceAndDeleted) {
    putFile(OLDER, VERSIONED_FILE);
    start();
    EXPECT_EQ(player->memory().hints(), 42);
    EXPECT_EQ(player->solvedCount(), 1);
    EXPECT_TRUE(file(STATUS).contains(R"("firstRunInfo":null)"));
    player->openLevel(1, 0);
    EXPECT_EQ(player->level().answer, "$$$$$ A$$$$$");
    EXPECT_EQ(player->level().optionsState, "10000000000001");
    EXPECT_TRUE(player->level().clueOneStatus);
    EXPECT_FALSE(player->level().clueTwoStatus);
    quit();
    EXPECT_THAT(files(), UnorderedElementsAre(STATUS, INDEX));
}

TEST_F(StorageTest, InAnUnversionedOlderFilePresenceMeansSolved) {
    putFile(OLDER, R"(<stats hints="5"><packs><level2><SOUTHAFRICA/><FRANCE/></level2></packs></stats>)");
    start();
    EXPECT_EQ(player->memory().hints(), 300);
    EXPECT_EQ(player->solvedCount(), 1);
    EXPECT_TRUE(player->openPack(1).front().isCompleted);
}

TEST_F(StorageTest, AnOlderFileIsReadInItsOwnEncodingAndItsHintsWithinRange) {
    const auto utf16 = [](const QString& text, bool isBigEndian) {
        QStringEncoder encode(isBigEndian ? QStringEncoder::Utf16BE : QStringEncoder::Utf16LE,
                              QStringEncoder::Flag::WriteBom);
        return QByteArray(encode(text));
    };
    QString versioned = VERSIONED_FILE;
    versioned.replace(R"(<?xml version="1.0"?>)", R"(<?xml version="1.0" encoding="UTF-16"?>)");
    const std::pair<QByteArray, int> cases[] = {
        {utf16(versioned, false), 42},
        {utf16(versioned, true), 42},
        {QByteArray(VERSIONED_FILE).replace("hints=\"42\"", "hints=\"-99999999999\""), 0},
        {QByteArray(VERSIONED_FILE).replace("hints=\"42\"", "hints=\"99999999999\""),
         std::numeric_limits<int>::max()},
    };
    for (const auto& [content, hints] : cases) {
        SCOPED_TRACE(hints);
        wipe();
        putFile(OLDER, content);
        start();
        EXPECT_EQ(player->memory().hints(), hints);
        EXPECT_EQ(player->solvedCount(), 1);
        quit();
        EXPECT_THAT(files(), UnorderedElementsAre(STATUS, INDEX));
    }
}

TEST_F(StorageTest, TheOlderFileStaysUntilBothNewFilesAreWritten) {
    for (const rlim_t roomPerFile : {100, 2000}) { // The second is enough for the status file alone.
        wipe();
        putFile(OLDER, VERSIONED_FILE);
        {
            const FullDisk full(roomPerFile);
            start();
            EXPECT_EQ(player->memory().hints(), 42);
            quit();
        }
        EXPECT_EQ(file(OLDER), VERSIONED_FILE);
        start();
        EXPECT_EQ(saved().hintsCount, 42);
        EXPECT_EQ(player->solvedCount(), 1);
    }
}

TEST_F(StorageTest, AConversionCutShortBeforeTheOlderFileWentIsFinishedByTheNextStart) {
    struct Case {
        const char* name;
        /// What was on the disk when the run ended.
        std::function<void()> left;
        bool isOlderFileKept;
    };
    const Case cases[] = {
        {"both files saved", [] {}, false},
        {"the index not yet", [this] { runtime.storage.remove(INDEX); }, false},
        {"an older file out of reach is left alone",
         [this] { QFile::setPermissions(runtime.storage.filePath(OLDER), QFile::WriteOwner); }, true},
    };
    for (const auto& [name, left, isOlderFileKept] : cases) {
        SCOPED_TRACE(name);
        wipe();
        putFile(OLDER, VERSIONED_FILE);
        start();
        quit();
        putFile(OLDER, VERSIONED_FILE);
        left();
        {
            const OrdinaryUser user({runtime.home.path(), runtime.storage.path()});
            start();
            EXPECT_EQ(player->memory().hints(), 42);
            EXPECT_EQ(player->solvedCount(), 1);
            quit();
        }
        if (isOlderFileKept)
            EXPECT_THAT(files(), UnorderedElementsAre(STATUS, INDEX, OLDER));
        else
            EXPECT_THAT(files(), UnorderedElementsAre(STATUS, INDEX));
        EXPECT_EQ(saved().hintsCount, 42);
    }
}

TEST_F(StorageTest, ADamagedFileIsSetAsideAndNeverOverAnEarlierOne) {
    const std::pair<QString, QByteArray> cases[] = {
        {STATUS, ""},
        {STATUS, R"({"hintsCount":12,"compl)"},
        {STATUS, "[1]"},
        {STATUS, "\xff\xfe"},
        {OLDER, "<stats version='1' hints='9'><packs>"},
        {OLDER, ""},
        // A member that the record knows, of a type that its field cannot take.
        {STATUS, R"({"completionStatus":"gA==","hintsCount":"123"})"},
        {STATUS, R"({"completionStatus":"gA==","renderString":17})"},
        {STATUS, R"({"completionStatus":"gA==","firstRunInfo":false})"},
        {STATUS, R"({"completionStatus":"gA==","soundState":[1]})"},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(content.toStdString());
        wipe();
        putFile(name + ".aside", "earlier");
        putFile(name, content);
        start();
        EXPECT_THAT(files(), UnorderedElementsAre(STATUS, INDEX, name + ".aside", name + ".aside-2"));
        EXPECT_EQ(file(name + ".aside"), "earlier");
        EXPECT_EQ(file(name + ".aside-2"), content);
        EXPECT_EQ(saved().hintsCount, 300);
        EXPECT_EQ(saved().firstRunInfo, "Wed Mar 5 2014");
    }
}

TEST_F(StorageTest, ADamagedFileThatCannotBeMovedYetIsNotSavedOver) {
    putFile(STATUS, "{broken");
    {
        const ReadOnlyStorage readOnly(runtime);
        start();
    }
    player->solve(0, 0);
    EXPECT_EQ(file(QString(STATUS) + ".aside"), "{broken");
    start();
    EXPECT_EQ(player->solvedCount(), 1);
}

TEST_F(StorageTest, ACraftedFileNeitherHangsNorCrashesTheStartAndNothingOutsideIsTouched) {
    const QString outside = runtime.home.filePath("outside");
    // A copy of the device that never ends, so that a faulty write through the link harms only the copy.
    const QString endless = runtime.home.filePath("zero");
    ASSERT_TRUE(mknod(QFile::encodeName(endless).constData(), S_IFCHR | 0666, makedev(1, 5)) == 0 ||
                mkfifo(QFile::encodeName(endless).constData(), 0666) == 0);
    const auto fifo = [this](const QString& name) {
        ASSERT_EQ(mkfifo(QFile::encodeName(runtime.storage.filePath(name)).constData(), 0666), 0);
    };
    const auto linkOut = [this](const QString& target) {
        return [=, this](const QString& name) {
            ASSERT_TRUE(QFile::link(target, runtime.storage.filePath(name)));
        };
    };
    const auto put = [this](const QByteArray& content) {
        return [=, this](const QString& name) { putFile(name, content); };
    };
    const QByteArray deepXml = QByteArray("<a>").repeated(200'000) + QByteArray("</a>").repeated(200'000);
    const std::tuple<const char*, const char*, std::function<void(const QString&)>> cases[] = {
        {"deep older file", OLDER, put(deepXml)},
        {"deep status", STATUS, put(QByteArray("[").repeated(200'000))},
        {"huge status", STATUS, put("{}" + QByteArray(MAX_STORED_FILE_SIZE, ' '))},
        {"status as a FIFO", STATUS, fifo},
        {"older file as a FIFO", OLDER, fifo},
        {"status linked out", STATUS, linkOut(outside)},
        {"index linked to a device", INDEX, linkOut(endless)},
        {"index as a FIFO", INDEX, fifo},
    };
    for (const auto& [label, name, make] : cases) {
        SCOPED_TRACE(label);
        wipe();
        start();
        player->solve(0, 0);
        quit();
        putFile(QString(OLDER) + ".aside", "earlier");
        putFile(QString(STATUS) + ".aside", "earlier");
        ASSERT_TRUE(replaceFile(outside, file(STATUS)));
        const QByteArray outsideBefore = file(STATUS);
        if (name == QString(OLDER)) {
            runtime.storage.remove(STATUS);
            runtime.storage.remove(INDEX);
        }
        runtime.storage.remove(name);
        make(name);

        start();
        player->solve(0, 1);
        const int solved = player->solvedCount();
        quit();
        EXPECT_EQ(file(OLDER + QString(".aside")) + file(STATUS + QString(".aside")), "earlierearlier");
        if (name == QString(INDEX)) {
            EXPECT_EQ(saved().indexMap.size(), 147);
            EXPECT_EQ(solved, 2) << "the progress is kept";
        } else {
            EXPECT_TRUE(QFileInfo(runtime.storage.filePath(name + QString(".aside-2"))).isSymLink() ||
                        QFileInfo::exists(runtime.storage.filePath(name + QString(".aside-2"))));
            EXPECT_EQ(saved().hintsCount, 301) << "a fresh start";
        }
        EXPECT_FALSE(QFileInfo(runtime.storage.filePath(STATUS)).isSymLink());
        EXPECT_EQ(readFile(outside), outsideBefore);
    }
}

TEST_F(StorageTest, ADamagedIndexIsRebuiltAndTheProgressKept) {
    start();
    player->solveUpTo(3);
    const GameDataVO good = player->record();
    const QByteArray goodIndex = file(INDEX);
    const auto withFrance = [this](QJsonValue position) {
        return [=, this] { editJson(INDEX, [&](QJsonObject& index) { index["level1_FRANCE"] = position; }); };
    };
    const std::function<void()> damages[] = {
        [&] { runtime.storage.remove(INDEX); },
        [&] { putFile(INDEX, "{\"level1_FRA"); },
        [&] { putFile(INDEX, "{}"); },
        withFrance(0.5),
        withFrance("0"),
        withFrance(-1),
        withFrance(147),
        withFrance(1e30),
        withFrance(1),
        withFrance(QJsonValue::Undefined),
    };
    for (int number = 0; const auto& damage : damages) {
        SCOPED_TRACE(number++);
        damage();
        start();
        EXPECT_EQ(player->record(), good);
        EXPECT_EQ(saved(), good);
        EXPECT_EQ(file(INDEX), goodIndex);
    }
}

TEST_F(StorageTest, ALevelThatTheIndexLacksGetsAPositionOfItsOwn) {
    start();
    player->solve(0, 0);
    editJson(INDEX, [](QJsonObject& index) { index["level1_ATLANTIS"] = index.take("level1_FRANCE"); });
    start();
    EXPECT_EQ(saved().indexMap["level1_FRANCE"], 147);
    EXPECT_FALSE(player->openPack(0).front().isCompleted);

    player->solve(0, 0);
    start();
    EXPECT_TRUE(player->openPack(0).front().isCompleted);
    EXPECT_EQ(saved().indexMap["level1_ATLANTIS"], 0);
}

TEST_F(StorageTest, AMissingOrNullMemberKeepsItsDefaultAndAShortArrayReadsAsZeros) {
    start();
    editJson(STATUS, [](QJsonObject& status) {
        status["completionStatus"] = "gA==";
        status.remove("renderString");
        status.remove("hintsCount");
        status["soundState"] = QJsonValue::Null;
        status["guessTriesCount"] = 1e300;
        status["usedHints"] = 2.9;
    });
    start();
    EXPECT_EQ(player->memory().hints(), 0);
    EXPECT_EQ(player->memory().soundState(), 0);
    EXPECT_EQ(player->memory().usedHints(), 2);
    player->solve(6, 13);
    EXPECT_EQ(player->solvedCount(), 2);
    EXPECT_EQ(saved().guessTriesCount, std::numeric_limits<int>::max());
}

TEST_F(StorageTest, WhicheverWriteFailsTheLastGoodFileStaysAndPlayGoesOn) {
    constexpr int WRITES_IN_A_SOLVE = 1; // The guess, the solved flag and the bonus go out together.
    for (int good = 0; good <= WRITES_IN_A_SOLVE; ++good) {
        SCOPED_TRACE(good);
        wipe();
        start();
        std::optional<FullDisk> full;
        runtime.beforeStorageAccess = [&full, left = good]() mutable {
            if (left-- == 0)
                full.emplace();
        };
        player->solve(0, 0);
        runtime.beforeStorageAccess = nullptr;
        full.reset();

        EXPECT_EQ(player->memory().hints(), 301);
        EXPECT_THAT(files(), UnorderedElementsAre(STATUS, INDEX));
        EXPECT_EQ(saved().guessTriesCount, good >= 1 ? 1 : 0);
        EXPECT_EQ(saved().completionStatus.front(), good >= 1 ? u'g' : u'A');
        EXPECT_EQ(saved().hintsCount, good >= 1 ? 301 : 300);

        player->solve(0, 1);
        EXPECT_EQ(saved(), player->record()) << "the next good write catches up";
    }
}

TEST_F(StorageTest, FailedWritesAreMadeUpForAtTheEndOfTheRun) {
    start();
    editJson(INDEX, [](QJsonObject& index) { index["level1_ATLANTIS"] = index.take("level1_FRANCE"); });
    start();
    {
        const FullDisk full;
        reset();
        player->solveUpTo(2);
    }
    const GameDataVO played = player->record();
    quit();
    EXPECT_EQ(saved(), played);
}

TEST_F(StorageTest, ProgressOutOfReachAtTheStartWinsOverWhatThatRunMakes) {
    const QDir storage = runtime.storage;
    const auto forbid = [this](QFile::Permissions permissions) {
        return [=, this] { QFile::setPermissions(runtime.storage.filePath(STATUS), permissions); };
    };
    struct Case {
        const char* name;
        std::function<void()> atStart, inPlay, afterTheRun;
    };
    const Case cases[] = {
        {"hidden, then mounted", [&] { runtime.storage = QDir(storage.filePath(STATUS) + "/nowhere"); },
         [&] { runtime.storage = storage; }, [] {}},
        {"unreadable", forbid(QFile::WriteOwner), [] {}, forbid(QFile::ReadOwner | QFile::WriteOwner)},
    };
    for (const auto& [name, atStart, inPlay, afterTheRun] : cases) {
        SCOPED_TRACE(name);
        wipe();
        start();
        player->solveUpTo(2);
        quit();
        const QByteArray progress = file(STATUS) + file(INDEX);
        atStart();
        {
            const OrdinaryUser user({runtime.home.path(), storage.path()});
            start();
            EXPECT_EQ(player->solvedCount(), 0);
            inPlay();
            player->solve(0, 5);
            reset();
            player->solve(0, 6);
            quit();
        }
        afterTheRun();
        EXPECT_EQ(file(STATUS) + file(INDEX), progress);
        EXPECT_THAT(files(), UnorderedElementsAre(STATUS, INDEX, QString(STATUS) + ".apart",
                                                  QString(INDEX) + ".apart"));
        EXPECT_TRUE(SavedJsonParser()
                        .parseLevelsStatus(file(QString(STATUS) + ".apart"))
                        ->completionStatus.startsWith("Ag"))
            << "that run's own progress is kept beside";
        start();
        EXPECT_EQ(player->solvedCount(), 2) << "the real file is read again";
    }
}

TEST_F(StorageTest, EveryStartThatCannotReadAFileGoesOnFromTheRunsOwnFilesBesideIt) {
    const auto unreadable = [this](const char* name) {
        QFile::setPermissions(runtime.storage.filePath(name), QFile::WriteOwner);
    };
    const auto readable = [this](const char* name) {
        QFile::setPermissions(runtime.storage.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
    };
    struct Case {
        const char* name;
        /// The real file that cannot be read, and how many levels it holds solved.
        const char* outOfReach;
        int solved;
    };
    for (const auto& [label, outOfReach, solved] :
         {Case{"status", STATUS, 2}, Case{"older file", OLDER, 1}}) {
        SCOPED_TRACE(label);
        wipe();
        if (outOfReach == OLDER) {
            putFile(OLDER, VERSIONED_FILE);
        } else {
            start();
            player->solveUpTo(solved);
            quit();
        }
        const QStringList real = files();
        unreadable(outOfReach);
        for (int run = 0; run < 3; ++run) {
            SCOPED_TRACE(run);
            const OrdinaryUser user({runtime.home.path(), runtime.storage.path()});
            start();
            EXPECT_EQ(player->solvedCount(), run);
            player->solve(0, 10 + run);
            quit();
        }
        EXPECT_THAT(files(), UnorderedElementsAreArray(
                                 real + QStringList{QString(STATUS) + ".apart", QString(INDEX) + ".apart"}));
        readable(outOfReach);
        start();
        EXPECT_EQ(player->solvedCount(), solved) << "the real file is read again";
        EXPECT_FALSE(player->openPack(0)[10].isCompleted);
    }
}

TEST_F(StorageTest, AnIndexOutOfReachIsMadeAnewAndLeftAloneAndTheProgressKept) {
    start();
    player->solveUpTo(3);
    quit();
    const QByteArray index = file(INDEX);
    QFile::setPermissions(runtime.storage.filePath(INDEX), QFile::WriteOwner);
    {
        const OrdinaryUser user({runtime.home.path(), runtime.storage.path()});
        start();
        EXPECT_EQ(player->solvedCount(), 3);
        player->solve(0, 3);
        quit();
    }
    EXPECT_THAT(files(), UnorderedElementsAre(STATUS, INDEX));
    EXPECT_FALSE(QFileInfo(runtime.storage.filePath(INDEX)).permission(QFile::ReadOwner)) << "left alone";
    QFile::setPermissions(runtime.storage.filePath(INDEX), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(file(INDEX), index);
    start();
    EXPECT_EQ(player->solvedCount(), 4);
}

TEST_F(StorageTest, AReadOnlyStatusFileInAWritableFolderIsStillReplaced) {
    start();
    player->solve(0, 0);
    quit();
    QFile::setPermissions(runtime.storage.filePath(STATUS),
                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    {
        const OrdinaryUser user({runtime.home.path(), runtime.storage.path()});
        start();
        player->solve(0, 1);
        quit();
    }
    start();
    EXPECT_EQ(player->solvedCount(), 2);
}

TEST_F(StorageTest, TheGamesOwnLeftoversGoAtTheStartAndNothingElse) {
    start();
    quit();
    const QStringList leftovers = {QString(STATUS) + ".tavik-partial-Ab12Cd",
                                   QString(INDEX) + ".tavik-partial-000000"};
    const QStringList others = {QString(STATUS) + ".aside", QString(STATUS) + ".backup",
                                "notes.tavik-partial-Ab12Cd", QString(STATUS) + ".tavik-partial-Ab12Cd.txt"};
    for (const QString& name : leftovers + others)
        putFile(name, "{");
    start();
    EXPECT_THAT(files(), UnorderedElementsAre(STATUS, INDEX, others[0], others[1], others[2], others[3]));
}

TEST_F(StorageTest, WhicheverCallOfASolveFailsEveryFileIsWholeAndTheNextSolveCatchesUp) {
    for (const auto kind : FailingFileCalls::KINDS) {
        for (int failing = 1;; ++failing) {
            SCOPED_TRACE(testing::Message() << nameOf(kind) << " " << failing);
            wipe();
            start();
            bool hasFailed = false;
            {
                const FailingFileCalls calls(kind, failing);
                player->solve(0, 0);
                hasFailed = calls.hasFailed();
            }
            EXPECT_THAT(files(), UnorderedElementsAre(STATUS, INDEX));
            EXPECT_TRUE(SavedJsonParser().parseLevelsStatus(file(STATUS)));
            player->solve(0, 1);
            EXPECT_EQ(saved(), player->record());
            if (!hasFailed)
                break;
        }
    }
}

TEST_F(StorageTest, InAReadOnlyDirectoryPlayAndResetWorkFromMemory) {
    start();
    player->solve(0, 0);
    const GameDataVO onDisk = saved();
    const ReadOnlyStorage readOnly(runtime);

    start();
    player->solve(0, 1);
    EXPECT_EQ(player->solvedCount(), 2);
    reset();
    EXPECT_EQ(player->solvedCount(), 0);
    EXPECT_EQ(saved(), onDisk);
}

TEST_F(StorageTest, AResetEndsInAFreshRecordEvenBesideAnOlderFileAndSaysSo) {
    start();
    GameDataVO fresh = player->record();
    player->solveUpTo(2);
    player->send(SettingsEvent{SettingsEvent::SAVE_CURRENT_SOUND_STATE, 0});
    putFile(OLDER, VERSIONED_FILE);
    start();
    EXPECT_EQ(player->solvedCount(), 2) << "the status file wins over an older one";

    runtime.clock = runtime.clock.addDays(10);
    fresh.firstRunInfo = "Sat Mar 15 2014";
    listenFor(HintEvent::UPDATED, SolvedTavikEvent::LOAD_COMPLETED);
    reset();
    EXPECT_EQ(player->record(), fresh);
    EXPECT_EQ(saved(), fresh);
    EXPECT_THAT(files(), UnorderedElementsAre(STATUS, INDEX));
    EXPECT_THAT(heard, ElementsAre("HintEvent.UPDATED", "SolvedTavikEvent.LOAD_COMPLETED"));
}

} // namespace

} // namespace tavik
