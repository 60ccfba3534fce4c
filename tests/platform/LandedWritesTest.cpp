#include "fixtures/GameFixture.h"
#include "platform/runtime/FileWriter.h"

#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace tavik {

namespace {

using testing::IsEmpty;

const QByteArray OLD = R"({"bestScore":4})";
const QByteArray NEW = R"({"bestScore":5})";
const QByteArray OTHER = R"({"bestScore":9})";
constexpr auto SERVICES = "DeviceServices.json";

QString fileNameOf(const char* path) {
    return QFileInfo(QFile::decodeName(path)).fileName();
}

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

/// The whole game where renames land but answer with an error.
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
