#include "common/events/HintEvents.h"
#include "fixtures/GameFixture.h"
#include "platform/runtime/FileWriter.h"

#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace tavik {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const QByteArray OLD = R"({"bestScore":4})";
const QByteArray NEW = R"({"bestScore":5})";
const QByteArray OTHER = R"({"bestScore":9})";
constexpr auto SERVICES = "DeviceServices.json";

QString fileNameOf(const char* path) {
    return QFileInfo(QFile::decodeName(path)).fileName();
}

/// Every sync of a folder fails with EIO for as long as `isFailing` says, as on a storage whose directories
/// cannot be synced, while the syncs of files work. Notes in order each rename and each folder sync that
/// worked.
class FolderSyncsFail : public FileCalls {
public:
    int sync(int descriptor) override {
        struct stat status {};
        if (::fstat(descriptor, &status) != 0 || !S_ISDIR(status.st_mode))
            return FileCalls::sync(descriptor);
        if (isFailing) {
            errno = EIO;
            return -1;
        }
        const int result = FileCalls::sync(descriptor);
        note("folder synced");
        return result;
    }
    int rename(const char* from, const char* to) override {
        const int result = FileCalls::rename(from, to);
        if (result == 0)
            note("renamed " + fileNameOf(to));
        return result;
    }

    QStringList journal() const {
        const std::scoped_lock lock(guard);
        return entries;
    }

    std::atomic<bool> isFailing = true;

private:
    void note(const QString& entry) {
        const std::scoped_lock lock(guard);
        entries.append(entry);
    }

    mutable std::mutex guard;
    QStringList entries;
    Override override{*this};
};

/// What a rename that answers with an error did.
enum class Renamed {
    /// It landed all the same: the answer to a retransmitted network rename (ENOENT), or a lost answer (EIO).
    Landed,
    NotAtAll,
    /// It did not land, and another file turned up under the name meanwhile, as from a late mount.
    NotButAnotherFileTurnedUp,
    /// It did not land, another file took the name, and the temporary file went.
    NotButAnotherFileTookTheNameAndTheTemporaryWent,
};

/// Every rename to a file of the given name, or to any file when the name is empty, does what is asked and
/// answers with the error.
class RenamesAnswerAnError : public FileCalls {
public:
    RenamesAnswerAnError(QString name, int error, Renamed what = Renamed::Landed)
        : name(std::move(name)), error(error), what(what) {}

    int rename(const char* from, const char* to) override {
        if (!name.isEmpty() && fileNameOf(to) != name)
            return FileCalls::rename(from, to);
        switch (what) {
        case Renamed::Landed:
            FileCalls::rename(from, to);
            break;
        case Renamed::NotAtAll:
            break;
        case Renamed::NotButAnotherFileTurnedUp:
        case Renamed::NotButAnotherFileTookTheNameAndTheTemporaryWent: {
            QFile other(QFile::decodeName(to));
            EXPECT_TRUE(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
            other.write(OTHER);
            other.close();
            if (what == Renamed::NotButAnotherFileTookTheNameAndTheTemporaryWent)
                ::unlink(from);
            break;
        }
        }
        errno = error;
        return -1;
    }

private:
    QString name;
    int error;
    Renamed what;
    Override override{*this};
};

class LandedFilesTest : public testing::Test {
protected:
    QString path(const QString& name = "file") const { return storage.filePath(name); }
    QByteArray content(const QString& name = "file") const { return readFile(path(name)).value_or("(none)"); }
    QStringList entries() const {
        return QDir(storage).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir home;
    QDir storage{home.path()};
};

TEST_F(LandedFilesTest, ARenameThatAnswersAnErrorCountsAsLandedOnlyWhereItsOwnFileTookTheName) {
    const struct {
        const char* what;
        Renamed renamed;
        int error;
    } cases[] = {
        {"landed, EIO", Renamed::Landed, EIO},
        {"landed, ENOENT", Renamed::Landed, ENOENT},
        {"did not land, EIO", Renamed::NotAtAll, EIO},
        {"did not land, ENOENT", Renamed::NotAtAll, ENOENT},
        {"another file turned up", Renamed::NotButAnotherFileTurnedUp, EIO},
        {"another file took the name and the temporary went",
         Renamed::NotButAnotherFileTookTheNameAndTheTemporaryWent, ENOENT},
    };
    for (const bool hadFile : {true, false}) {
        for (const auto& [what, renamed, error] : cases) {
            SCOPED_TRACE(testing::Message() << what << (hadFile ? "" : ", new"));
            QFile::remove(path());
            if (hadFile) {
                ASSERT_TRUE(replaceFile(path(), OLD));
            }
            Replaced result = Replaced::No;
            {
                const RenamesAnswerAnError renames("file", error, renamed);
                std::optional<Replacement> replacement = Replacement::prepare(path(), NEW);
                ASSERT_TRUE(replacement);
                result = replacement->commit();
            }
            const bool isLanded = renamed == Renamed::Landed;
            EXPECT_EQ(result, isLanded ? Replaced::Durably : Replaced::No);
            const bool isOther = renamed == Renamed::NotButAnotherFileTurnedUp ||
                                 renamed == Renamed::NotButAnotherFileTookTheNameAndTheTemporaryWent;
            EXPECT_EQ(content(), isLanded ? NEW : isOther ? OTHER : hadFile ? OLD : "(none)");
            EXPECT_EQ(entries(), hadFile || isLanded || isOther ? QStringList("file") : QStringList())
                << "nothing is left beside it";
        }
    }
}

TEST_F(LandedFilesTest, TheWriterTakesARenameThatLandedWithAnErrorForPlacedAndOneThatDidNotForFailed) {
    for (const Renamed renamed : {Renamed::Landed, Renamed::NotAtAll}) {
        SCOPED_TRACE(renamed == Renamed::Landed ? "landed" : "did not land");
        QFile::remove(path());
        FileWriter writer;
        {
            const RenamesAnswerAnError renames("file", ENOENT, renamed);
            writer.replace(path(), NEW);
            writer.await();
        }
        EXPECT_EQ(writer.hasPlaced(path()), renamed == Renamed::Landed);
        EXPECT_EQ(writer.takeFailures().size(), renamed == Renamed::Landed ? 0U : 1U);
    }
}

/// Each write stands for the storage's files in turn: the service memory's ahead of later ones, the game's
/// in turn, and a receipt's taking back after every earlier one.
TEST_F(LandedFilesTest, WhereNoFolderSyncWorksEachRenameStillLandsAndNoneHoldsBackTheNext) {
    FileWriter writer;
    FolderSyncsFail syncs;
    writer.replace(path("memory"), OLD, FileWriter::Order::AheadOfLater);
    writer.replace(path("game"), OLD);
    writer.replace(path("note"), NEW, FileWriter::Order::AfterEarlier);
    writer.replace(path("game"), NEW);
    writer.await();
    EXPECT_EQ(content("memory"), OLD);
    EXPECT_EQ(content("game"), NEW);
    EXPECT_EQ(content("note"), NEW);
    EXPECT_THAT(entries(), UnorderedElementsAre("memory", "game", "note"));
    EXPECT_FALSE(writer.pending(path("memory"))) << "it waits for nothing but its folder's sync";
    EXPECT_FALSE(writer.pending(path("note")));
    EXPECT_TRUE(writer.hasPlaced(path("game")));
    EXPECT_THAT(syncs.journal(),
                ElementsAre("renamed memory", "renamed game", "renamed note", "renamed game"));
}

/// Once the folder can be synced again, the next write first makes the renames that landed before it last,
/// and the end of the run does so where no write follows.
TEST_F(LandedFilesTest, AFolderSyncThatFailedIsTriedAgainAheadOfTheNextWriteAndAtTheEnd) {
    for (const bool isWriteNext : {true, false}) {
        SCOPED_TRACE(isWriteNext ? "a write follows" : "the run ends");
        std::optional<FileWriter> writer(std::in_place);
        FolderSyncsFail syncs;
        writer->replace(path("memory"), OLD, FileWriter::Order::AheadOfLater);
        writer->await();
        syncs.isFailing = false;
        if (isWriteNext) {
            writer->replace(path("game"), NEW);
            writer->await();
            EXPECT_THAT(syncs.journal(),
                        ElementsAre("renamed memory", "folder synced", "renamed game", "folder synced"));
        }
        writer.reset();
        EXPECT_EQ(syncs.journal().mid(0, 2), QStringList({"renamed memory", "folder synced"}));
        EXPECT_EQ(syncs.journal().size(), isWriteNext ? 4 : 2) << "no sync is owed once one worked";
    }
}

/// The whole game where every folder sync fails, or where renames land but answer with an error.
class LandedSavingTest : public GameFixture {
protected:
    void fromScratch() {
        quit();
        runtime.dice.seed(1);
        runtime.storage.removeRecursively();
        runtime.storage.mkpath(".");
    }
    void firstRun() {
        start();
        answerAll();
        quit();
    }
    /// What the storage holds beside the game's three files.
    QStringList strayFiles() {
        QStringList found = files();
        for (const char* name : {ConfigVO::GAMEDATA_FILE, ConfigVO::GAMEDATA_INDEX_FILE, SERVICES})
            EXPECT_EQ(found.removeAll(name), 1) << name;
        return found;
    }
};

TEST_F(LandedSavingTest, WhereNoFolderSyncWorksASolveOfAFirstStartAndALaterCluesAreKept) {
    {
        const FolderSyncsFail syncs;
        start();
        answerAll();
        game->bus.solve(0, 0);
        quit();
    }
    start();
    EXPECT_EQ(game->bus.solvedCount(), 1) << "the first start's solve";
    quit();

    GameDataVO bought;
    {
        const FolderSyncsFail syncs;
        start();
        answerAll();
        game->bus.openLevel(0, 1);
        const GameDataVO before = game->bus.record();
        game->bus.send(SentenceClueEvent{SentenceClueEvent::BEGIN, 3});
        answerAll();
        bought = game->bus.record();
        EXPECT_NE(bought.clueOneStatus, before.clueOneStatus);
        EXPECT_LT(bought.hintsCount, before.hintsCount);
        quit();
    }
    start();
    EXPECT_EQ(game->bus.record().clueOneStatus, bought.clueOneStatus) << "the later run's clue";
    EXPECT_EQ(game->bus.record().hintsCount, bought.hintsCount);
    EXPECT_EQ(game->bus.solvedCount(), 1);
    quit();
    EXPECT_THAT(strayFiles(), IsEmpty());
}

TEST_F(LandedSavingTest, ARenameThatLandsButAnswersAnErrorLeavesTheRunInTheRealFiles) {
    for (const bool isFirstStart : {true, false}) {
        for (const QString& renamed : {QString(ConfigVO::GAMEDATA_FILE), QString()}) {
            for (const int error : {EIO, ENOENT}) {
                SCOPED_TRACE(testing::Message() << (isFirstStart ? "a first start, " : "a later start, ")
                                                << (renamed.isEmpty() ? "every file, " : "the status file, ")
                                                << strerror(error));
                fromScratch();
                if (!isFirstStart)
                    firstRun();
                {
                    const RenamesAnswerAnError renames(renamed, error);
                    start();
                    answerAll();
                    game->bus.solve(0, 0);
                    quit();
                }
                start();
                EXPECT_EQ(game->bus.solvedCount(), 1);
                quit();
                EXPECT_THAT(strayFiles(), IsEmpty()) << "neither .apart files nor leftovers";
            }
        }
    }
}

/// A rename that did not land, while a file turned up under the name of one missing at the start, leaves
/// that file to whoever put it there, as before.
TEST_F(LandedSavingTest, ARenameThatFailedWhileAnotherFileTurnedUpStillKeepsTheRunApart) {
    {
        const RenamesAnswerAnError renames(ConfigVO::GAMEDATA_FILE, EIO, Renamed::NotButAnotherFileTurnedUp);
        start();
        answerAll();
        game->bus.solve(0, 0);
        quit();
    }
    EXPECT_EQ(file(ConfigVO::GAMEDATA_FILE), OTHER);
    EXPECT_THAT(files(), testing::Contains(ConfigVO::GAMEDATA_FILE + QString(APART_SUFFIX)));
}

} // namespace

} // namespace tavik
