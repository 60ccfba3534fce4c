#include "fixtures/PowerCut.h"

#include "common/events/HintEvents.h"
#include "common/utilities/SavedJsonParser.h"
#include "fixtures/FileTrouble.h"
#include "fixtures/GameFixture.h"
#include "platform/runtime/StorageLock.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstring>

namespace tavik {

namespace {

constexpr auto SERVICES = "DeviceServices.json";

/// For as long as it lives, every write fails, and the power cut that may be in place counts none of them.
class FailingWrites : public FileCalls {
public:
    long write(int, const char*, long) override {
        errno = EIO;
        return -1;
    }

private:
    Override override{*this};
};

/// Every change that saves, cut off at each of its file operations in turn, and then started again from
/// what the disk holds: the start must find the change whole or not at all, pay a reward once, and go on
/// saving, with no file left behind.
class PowerCutTest : public GameFixture {
protected:
    struct Change {
        const char* name;
        /// From empty storage, with the real disk.
        std::function<void()> before;
        std::function<void()> change;
        /// What the player does after the start that follows, to collect what the change left owed.
        std::function<void()> next = [] {};
        /// A real file cannot be read, so every run saves in the files that it keeps apart.
        bool keepsApart = false;
    };

    void launch() {
        game->setFocused(false);
        game->setFocused(true);
        answerAll();
    }
    void collect() {
        game->tap("getHintsButton");
        launch();
    }
    void openTheOffer() {
        game->tap("getHintsButton");
        game->tap("TapjoyBtn");
        answerAll();
    }
    /// Back from the browser to the offer's sheet, with the offer owed.
    void takeTheOffer() {
        openTheOffer();
        game->tap("visitButton");
        launch();
    }

    /// Once the change has done what it can.
    void finish(const Change& change) {
        change.change();
        answerAll();
        runtime.files().await();
    }

    /// What a start finds, once the player has gone on: the record and what the offer remembers. After a
    /// failed read, the run that met it kept its files apart, under ".apart" names, and may have set a
    /// file that it could not read aside.
    QString outcome(const Change& change, bool mayKeepApart = false) {
        start();
        change.next();
        GameDataVO record = game->bus.record();
        record.creditReceipt.clear(); // Made anew by every credit.
        const QJsonObject offer = QJsonDocument::fromJson(file(SERVICES)).object();
        // The whole record counts; its summary says what differs.
        QString found =
            QString("%1 solved, %2 hints, sound %3, %4, first run %5, record %6, owed %7, taken %8")
                .arg(game->bus.solvedCount())
                .arg(record.hintsCount)
                .arg(record.soundState)
                .arg(record.currentLocale, record.firstRunInfo)
                .arg(qHash(SavedJsonParser().formLevelsStatus(record)), 0, 16)
                .arg(offer["unreportedPoints"].toDouble())
                .arg(offer["offerTakenOn"].toString());
        if (offer.contains("creditReceipt"))
            found += ", a receipt left";
        const int vibration = 1 - record.vibrationState;
        game->bus.send(SettingsEvent{SettingsEvent::SAVE_CURRENT_VIBRATION_STATE, vibration});
        const QString status = ConfigVO::GAMEDATA_FILE + QString(change.keepsApart ? APART_SUFFIX : "");
        if (!file(status).contains(QString("\"vibrationState\":%1").arg(vibration).toUtf8()))
            found += ", saves no more";
        quit();
        // An older file that stays beside the record is left over too.
        const QStringList known = {ConfigVO::GAMEDATA_FILE, ConfigVO::GAMEDATA_INDEX_FILE, SERVICES};
        for (const QString& name : files()) {
            QString real = name;
            if (mayKeepApart || change.keepsApart)
                real.remove(QRegularExpression("\\.apart$"));
            if (mayKeepApart)
                real.remove(QRegularExpression("\\.aside$"));
            const bool isKnown = known.contains(real) || outOfReach.contains(name);
            if (!isKnown)
                found += ", left " + name;
        }
        if (StorageLock(runtime.storage).isHeldByAnotherRun())
            found += ", locked out";
        return found;
    }

    void fromScratch() {
        quit();
        user.reset();
        outOfReach.clear();
        runtime.dice.seed(1);
        runtime.storage.removeRecursively();
        runtime.storage.mkpath(".");
    }

    /// Makes a file that the game saved unreadable to the player, as which the test goes on.
    void forbid(const QString& name) {
        QFile::setPermissions(runtime.storage.filePath(name), QFile::WriteOwner);
        outOfReach.append(name);
        user.emplace(QStringList{runtime.home.path(), runtime.storage.path()});
    }

    /// Cuts the power at each of the change's operations; then fails each with every error, lets the change
    /// go on, and cuts the power once it is done.
    void proveEachCut(const Change& change) {
        SCOPED_TRACE(change.name);
        fromScratch();
        change.before();
        int operations = 0;
        {
            const PowerCut counting;
            finish(change);
            operations = counting.count();
        }
        const QString changed = outcome(change);
        fromScratch();
        change.before();
        const QString unchanged = outcome(change);
        ASSERT_GT(operations, 0);

        for (const int error : {0, EIO, ENOSPC}) {
            for (int at = 1; at <= operations; ++at) {
                SCOPED_TRACE(testing::Message() << "operation " << at << " of " << operations << " "
                                                << (error ? strerror(error) : "cut"));
                fromScratch();
                change.before();
                {
                    const StorageLock lock(runtime.storage);
                    PowerCut cut(at, error);
                    finish(change);
                    cut.cut();
                    quit();
                }
                const QString found = outcome(change, error != 0);
                if (found != changed) {
                    ASSERT_EQ(found, unchanged) << "or " << changed.toStdString();
                }
            }
        }
    }

    /// Fails each of the change's operations in turn, and for each cuts the power at every operation after
    /// it.
    void proveEachFailureThenCut(const Change& change) {
        SCOPED_TRACE(change.name);
        fromScratch();
        change.before();
        finish(change);
        const QString changed = outcome(change);
        fromScratch();
        change.before();
        const QString unchanged = outcome(change);

        for (int failing = 1;; ++failing) {
            // A failure changes what follows it, so each counts the operations that it leaves.
            int operations = 0;
            fromScratch();
            change.before();
            {
                const PowerCut failure(failing, EIO);
                finish(change);
                quit(); // Which tries again what failed.
                operations = failure.count();
            }
            if (failing > operations)
                break;
            for (int cutAt = failing + 1; cutAt <= operations; ++cutAt) {
                SCOPED_TRACE(testing::Message() << "operation " << failing << " failed, the power cut at "
                                                << cutAt << " of " << operations);
                fromScratch();
                change.before();
                {
                    const StorageLock lock(runtime.storage);
                    const PowerCut cut(failing, EIO, cutAt);
                    finish(change);
                    quit();
                }
                const QString found = outcome(change, true);
                if (found != changed) {
                    ASSERT_EQ(found, unchanged) << "or " << changed.toStdString();
                }
            }
        }
    }

    std::optional<OrdinaryUser> user;
    /// The real files that the change's storage holds and the game cannot read, which stay.
    QStringList outOfReach;
};

TEST_F(PowerCutTest, ASolveThatOpensAPack) {
    proveEachCut({"a solve that opens a pack",
                  [this] {
                      start();
                      game->bus.solveUpTo(9);
                      game->bus.openLevel(0, 9);
                  },
                  [this] { game->bus.type(game->bus.level().solution); }});
}

TEST_F(PowerCutTest, EachHint) {
    const auto onALevel = [this] {
        start();
        game->bus.openLevel(0, 0);
    };
    const auto send = [this](auto event) { return [this, event] { game->bus.send(event); }; };
    for (const Change& change : {
             Change{"a clue", onALevel, send(SentenceClueEvent{SentenceClueEvent::BEGIN, 3})},
             Change{"a letter shown", onALevel, send(ShowLetterHintEvent{ShowLetterHintEvent::BEGIN, 2})},
             Change{"letters removed", onALevel, send(RemoveLetterHintEvent{RemoveLetterHintEvent::BEGIN})},
             Change{"the whole answer", onALevel,
                    send(CompleteAnswerHintEvent{CompleteAnswerHintEvent::BEGIN})},
         })
        proveEachCut(change);
}

TEST_F(PowerCutTest, SettingsAndAReset) {
    const auto started = [this] {
        start();
        game->bus.solveUpTo(3);
    };
    const auto send = [this](auto event) { return [this, event] { game->bus.send(event); }; };
    for (const Change& change : {
             Change{"a setting", started, send(SettingsEvent{SettingsEvent::SAVE_CURRENT_SOUND_STATE, 0})},
             Change{"a language", started, send(SettingsEvent{SettingsEvent::SAVE_NEW_LOCALE, 1, "pl"})},
             Change{"a reset", started, send(SettingsEvent{SettingsEvent::RESET_GAME_DATA})},
         })
        proveEachCut(change);
}

TEST_F(PowerCutTest, AConversionAndTheStartsBesideAFileThatCannotBeRead) {
    const auto older = [this] {
        putFile(ConfigVO::GAMEDATA_FILE_UPTO_V1500,
                R"(<stats version="2" hints="42"><packs><level1><FRANCE><isComplete>true</isComplete>)"
                R"(</FRANCE></level1></packs></stats>)");
    };
    const auto solveFirst = [this] { game->bus.solve(0, 1); };
    for (const Change& change : {
             Change{"the conversion", older, [this] { start(); }},
             Change{"a start beside an unreadable status file",
                    [this] {
                        start();
                        game->bus.solveUpTo(3);
                        quit();
                        forbid(ConfigVO::GAMEDATA_FILE);
                    },
                    [this] { start(); }, solveFirst, true},
             Change{"a start that goes on beside an unreadable status file",
                    [this] {
                        start();
                        quit();
                        forbid(ConfigVO::GAMEDATA_FILE);
                        start();
                        game->bus.solve(0, 5);
                        quit();
                    },
                    [this] {
                        start();
                        game->bus.solve(0, 6);
                    },
                    solveFirst, true},
             Change{"a start beside an unreadable older file",
                    [this, older] {
                        older();
                        forbid(ConfigVO::GAMEDATA_FILE_UPTO_V1500);
                    },
                    [this] { start(); }, solveFirst, true},
         })
        proveEachCut(change);
}

TEST_F(PowerCutTest, AFirstStartAndOneThatFindsTheRecord) {
    for (const Change& change : {
             Change{"a first start", [] {}, [this] { start(); }},
             Change{"a start that finds the record",
                    [this] {
                        start();
                        game->bus.solveUpTo(3);
                        quit();
                    },
                    [this] { start(); }},
         })
        proveEachCut(change);
}

/// A first start whose writes fail at any one operation, such as the folder's sync after a rename that
/// landed, goes on in the real files: the next start finds what the player did after it, and nothing was
/// kept apart. A read that fails is another matter: the file may be there, out of reach.
TEST_F(PowerCutTest, AFirstStartWhoseWriteFailsAnywhereGoesOnInTheRealFiles) {
    int operations = 0;
    fromScratch();
    {
        const PowerCut counting(PowerCut::Counting::Writes);
        start();
        answerAll();
        runtime.files().await();
        operations = counting.count();
    }
    ASSERT_GT(operations, 0);
    for (const int error : {EIO, ENOSPC}) {
        for (int at = 1; at <= operations; ++at) {
            SCOPED_TRACE(testing::Message()
                         << "operation " << at << " of " << operations << " " << strerror(error));
            fromScratch();
            {
                PowerCut failing(at, error, PowerCut::Counting::Writes);
                start();
                answerAll();
                game->bus.solve(0, 1);
                runtime.files().await();
                failing.cut();
                quit();
            }
            start();
            EXPECT_EQ(game->bus.solvedCount(), 1);
            quit();
            EXPECT_EQ(files().filter(APART_SUFFIX), QStringList());
        }
    }
}

TEST_F(PowerCutTest, TheDaysOffer) {
    const auto taken = [this] {
        start();
        takeTheOffer();
    };
    for (const Change& change : {
             Change{"taking the day's offer",
                    [this] {
                        start();
                        openTheOffer();
                    },
                    [this] { game->tap("visitButton"); }},
             Change{"collecting the offer", taken, [this] { game->back(); }, [this] { collect(); }},
         })
        proveEachCut(change);
}

/// Whatever failed first, the reward is paid once: neither twice, when the hints' write failed and a later
/// change of the hint count landed in its place, nor never, when every write of the player's changes before
/// it failed, so that the saved hint count is what the credit would make: 10 hints spent for 10 earned.
class PowerCutAfterAFailureTest : public PowerCutTest {
protected:
    void takeIt() {
        start();
        takeTheOffer();
    }
    void solveThree() {
        start();
        game->bus.solveUpTo(3);
    }
    void reset() { game->bus.send(SettingsEvent{SettingsEvent::RESET_GAME_DATA}); }
    template <class... Event>
    void buyHints(const Event&... events) {
        game->bus.openLevel(0, 0);
        (game->bus.send(events), ...);
    }
};

TEST_F(PowerCutAfterAFailureTest, CollectingTheOfferAndThenBuyingAClue) {
    proveEachFailureThenCut({"collecting the offer and then buying a clue", [this] { takeIt(); },
                             [this] {
                                 game->back();
                                 answerAll();
                                 buyHints(SentenceClueEvent{SentenceClueEvent::BEGIN, 3});
                             },
                             [this] { collect(); }});
}

TEST_F(PowerCutAfterAFailureTest, CollectingTheOfferAfterChangesWhoseEveryWriteFailed) {
    proveEachFailureThenCut({"collecting the offer after changes whose every write failed",
                             [this] { takeIt(); },
                             [this] {
                                 {
                                     const FailingWrites failing;
                                     buyHints(ShowLetterHintEvent{ShowLetterHintEvent::BEGIN, 2},
                                              ShowLetterHintEvent{ShowLetterHintEvent::BEGIN, 3},
                                              RemoveLetterHintEvent{RemoveLetterHintEvent::BEGIN});
                                 }
                                 game->back();
                             },
                             [this] { collect(); }});
}

TEST_F(PowerCutAfterAFailureTest, AReset) {
    proveEachFailureThenCut({"a reset", [this] { solveThree(); }, [this] { reset(); }});
}

/// The reward went with the reset, so no start may pay it again.
TEST_F(PowerCutAfterAFailureTest, AResetJustAfterCollectingTheOffer) {
    proveEachFailureThenCut({"a reset just after collecting the offer",
                             [this] {
                                 solveThree();
                                 takeTheOffer();
                             },
                             [this] {
                                 game->back();
                                 answerAll();
                                 reset();
                             },
                             [this] { collect(); }});
}

TEST_F(PowerCutTest, EachFileIsSyncedBeforeItsRenameAndTheRewardLandsInThreeFilesInTurn) {
    start();
    takeTheOffer();
    QStringList journal;
    {
        const PowerCut watching;
        game->back(); // The sheet closes, and the points are credited.
        answerAll();
        runtime.files().await();
        journal = watching.journal();
    }
    QStringList replaced;
    for (qsizetype step = 0; step < journal.size(); ++step) {
        const QStringList parts = journal[step].split(u' ');
        if (parts[0] != "rename")
            continue;
        SCOPED_TRACE(journal[step].toStdString());
        replaced.append(parts[2]);
        const qsizetype written = journal.lastIndexOf("write " + parts[1], step);
        EXPECT_GE(written, 0);
        EXPECT_GT(journal.lastIndexOf("sync " + parts[1], step), written) << "synced after it was written";
        EXPECT_EQ(journal.value(step + 1), "sync folder");
    }
    // The receipt, the hints, the debt cleared.
    ASSERT_GE(replaced.size(), 3) << journal.join(", ").toStdString();
    EXPECT_THAT(replaced.last(3), testing::ElementsAre(SERVICES, ConfigVO::GAMEDATA_FILE, SERVICES));
}

} // namespace

} // namespace tavik
