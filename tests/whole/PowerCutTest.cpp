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
#include <string>
#include <vector>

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
///
/// A proof replays the game hundreds or thousands of times, so each case takes one part of it, and ctest
/// runs the parts side by side. What each replay costs beyond the change is kept small: the window is a
/// quarter of a phone's in each direction, in the same shape, since the storage does not care how large
/// the screens are drawn; and no sync waits for the disk, since the power cut keeps its own account of
/// what was synced.
class PowerCuts : public GameFixture {
public:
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
    using Making = Change (PowerCuts::*)();
    struct Named {
        const char* name;
        Making make;
    };

    Change aSolveThatOpensAPack() {
        return {"a solve that opens a pack",
                [this] {
                    start();
                    game->bus.solveUpTo(9);
                    game->bus.openLevel(0, 9);
                },
                [this] { game->bus.type(game->bus.level().solution); }};
    }

    Change aClue() { return onALevel("a clue", SentenceClueEvent{SentenceClueEvent::BEGIN, 3}); }
    Change aLetterShown() {
        return onALevel("a letter shown", ShowLetterHintEvent{ShowLetterHintEvent::BEGIN, 2});
    }
    Change lettersRemoved() {
        return onALevel("letters removed", RemoveLetterHintEvent{RemoveLetterHintEvent::BEGIN});
    }
    Change theWholeAnswer() {
        return onALevel("the whole answer", CompleteAnswerHintEvent{CompleteAnswerHintEvent::BEGIN});
    }

    Change aSetting() {
        return afterThreeSolved("a setting", SettingsEvent{SettingsEvent::SAVE_CURRENT_SOUND_STATE, 0});
    }
    Change aLanguage() {
        return afterThreeSolved("a language", SettingsEvent{SettingsEvent::SAVE_NEW_LOCALE, 1, "pl"});
    }
    Change aReset() { return afterThreeSolved("a reset", SettingsEvent{SettingsEvent::RESET_GAME_DATA}); }

    Change theConversion() {
        return {"the conversion", [this] { putOlderFile(); }, [this] { start(); }};
    }
    Change aStartBesideAnUnreadableStatusFile() {
        return {"a start beside an unreadable status file",
                [this] {
                    start();
                    game->bus.solveUpTo(3);
                    quit();
                    forbid(ConfigVO::GAMEDATA_FILE);
                },
                [this] { start(); }, [this] { solveFirst(); }, true};
    }
    Change aStartThatGoesOnBesideAnUnreadableStatusFile() {
        return {"a start that goes on beside an unreadable status file",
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
                [this] { solveFirst(); }, true};
    }
    Change aStartBesideAnUnreadableOlderFile() {
        return {"a start beside an unreadable older file",
                [this] {
                    putOlderFile();
                    forbid(ConfigVO::GAMEDATA_FILE_UPTO_V1500);
                },
                [this] { start(); }, [this] { solveFirst(); }, true};
    }

    Change aFirstStart() {
        return {"a first start", [] {}, [this] { start(); }};
    }
    Change aStartThatFindsTheRecord() {
        return {"a start that finds the record",
                [this] {
                    start();
                    game->bus.solveUpTo(3);
                    quit();
                },
                [this] { start(); }};
    }

    Change takingTheDaysOffer() {
        return {"taking the day's offer",
                [this] {
                    start();
                    openTheOffer();
                },
                [this] { game->tap("visitButton"); }};
    }
    Change collectingTheOffer() {
        return {"collecting the offer", [this] { takeIt(); }, [this] { game->back(); },
                [this] { collect(); }};
    }

    Change collectingTheOfferAndThenBuyingAClue() {
        return {"collecting the offer and then buying a clue", [this] { takeIt(); },
                [this] {
                    game->back();
                    answerAll();
                    buyHints(SentenceClueEvent{SentenceClueEvent::BEGIN, 3});
                },
                [this] { collect(); }};
    }
    /// The saved hint count is then what the credit would make: 10 hints spent for 10 earned.
    Change collectingTheOfferAfterChangesWhoseEveryWriteFailed() {
        return {"collecting the offer after changes whose every write failed", [this] { takeIt(); },
                [this] {
                    {
                        const FailingWrites failing;
                        buyHints(ShowLetterHintEvent{ShowLetterHintEvent::BEGIN, 2},
                                 ShowLetterHintEvent{ShowLetterHintEvent::BEGIN, 3},
                                 RemoveLetterHintEvent{RemoveLetterHintEvent::BEGIN});
                    }
                    game->back();
                },
                [this] { collect(); }};
    }
    /// The reward went with the reset, so no start may pay it again.
    Change aResetJustAfterCollectingTheOffer() {
        return {"a reset just after collecting the offer",
                [this] {
                    start();
                    game->bus.solveUpTo(3);
                    takeTheOffer();
                },
                [this] {
                    game->back();
                    answerAll();
                    game->bus.send(SettingsEvent{SettingsEvent::RESET_GAME_DATA});
                },
                [this] { collect(); }};
    }

protected:
    /// A quarter of the phone's window in each direction.
    static constexpr QSize SMALL{TALL.width() / 4, TALL.height() / 4};

    void start() { GameFixture::start(SMALL); }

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
    void takeIt() {
        start();
        takeTheOffer();
    }
    template <class... Event>
    void buyHints(const Event&... events) {
        game->bus.openLevel(0, 0);
        (game->bus.send(events), ...);
    }
    void solveFirst() { game->bus.solve(0, 1); }
    void putOlderFile() {
        putFile(ConfigVO::GAMEDATA_FILE_UPTO_V1500,
                R"(<stats version="2" hints="42"><packs><level1><FRANCE><isComplete>true</isComplete>)"
                R"(</FRANCE></level1></packs></stats>)");
    }
    template <class Event>
    Change onALevel(const char* name, Event event) {
        return {name,
                [this] {
                    start();
                    game->bus.openLevel(0, 0);
                },
                [this, event] { game->bus.send(event); }};
    }
    template <class Event>
    Change afterThreeSolved(const char* name, Event event) {
        return {name,
                [this] {
                    start();
                    game->bus.solveUpTo(3);
                },
                [this, event] { game->bus.send(event); }};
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

    /// Without an error, cuts the power at each of the change's operations; with one, fails each with it,
    /// lets the change go on, and cuts the power once it is done.
    void proveEachCut(const Change& change, int error) {
        SCOPED_TRACE(change.name);
        int operations = 0;
        fromScratch();
        change.before();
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

    /// Fails the operations `share`, `share + shares`, `share + 2 * shares` and so on in turn, and for each
    /// cuts the power at every operation after it, until the failing operation lies past the change's last.
    /// The shares from 1 to `shares` so fail every operation between them, however many the change makes,
    /// and each gets as many early operations, which have the most cuts after them, as late ones.
    void proveEachFailureThenCut(const Change& change, int share, int shares) {
        SCOPED_TRACE(change.name);
        fromScratch();
        change.before();
        finish(change);
        const QString changed = outcome(change);
        fromScratch();
        change.before();
        const QString unchanged = outcome(change);

        int failures = 0;
        for (int failing = share;; failing += shares) {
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
            ++failures;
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
        // None to fail: the change makes fewer operations than it has shares, and this one proves nothing.
        EXPECT_GT(failures, 0) << "operation " << share << " lies past the change's last";
    }

    std::optional<OrdinaryUser> user;
    /// The real files that the change's storage holds and the game cannot read, which stay.
    QStringList outOfReach;

private:
    const SyncsWithoutTheDisk syncs;
};

/// One change, cut off at each operation or failing at each with one error.
struct EachCut {
    PowerCuts::Named change;
    int error;
};

void PrintTo(const EachCut& run, std::ostream* out) {
    *out << run.change.name << (run.error ? " failing with " : ", cut")
         << (run.error ? strerror(run.error) : "");
}

class PowerCutTest : public PowerCuts, public testing::WithParamInterface<EachCut> {};

TEST_P(PowerCutTest, KeepsTheChangeWholeOrNone) {
    proveEachCut((this->*GetParam().change.make)(), GetParam().error);
}

/// Every change with each error, and without one.
std::vector<EachCut> withEachError(std::initializer_list<PowerCuts::Named> changes) {
    std::vector<EachCut> cases;
    for (const PowerCuts::Named& change : changes) {
        for (const int error : {0, EIO, ENOSPC})
            cases.push_back({change, error});
    }
    return cases;
}

std::string nameOf(const testing::TestParamInfo<EachCut>& run) {
    const int error = run.param.error;
    return std::string(run.param.change.name) + "_" + (error == 0 ? "Cut" : error == EIO ? "EIO" : "ENOSPC");
}

INSTANTIATE_TEST_SUITE_P(
    ASolveThatOpensAPack, PowerCutTest,
    testing::ValuesIn(withEachError({{"ASolveThatOpensAPack", &PowerCuts::aSolveThatOpensAPack}})), nameOf);
INSTANTIATE_TEST_SUITE_P(EachHint, PowerCutTest,
                         testing::ValuesIn(withEachError({
                             {"AClue", &PowerCuts::aClue},
                             {"ALetterShown", &PowerCuts::aLetterShown},
                             {"LettersRemoved", &PowerCuts::lettersRemoved},
                             {"TheWholeAnswer", &PowerCuts::theWholeAnswer},
                         })),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(SettingsAndAReset, PowerCutTest,
                         testing::ValuesIn(withEachError({
                             {"ASetting", &PowerCuts::aSetting},
                             {"ALanguage", &PowerCuts::aLanguage},
                             {"AReset", &PowerCuts::aReset},
                         })),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(
    AConversionAndTheStartsBesideAFileThatCannotBeRead, PowerCutTest,
    testing::ValuesIn(withEachError({
        {"TheConversion", &PowerCuts::theConversion},
        {"AStartBesideAnUnreadableStatusFile", &PowerCuts::aStartBesideAnUnreadableStatusFile},
        {"AStartThatGoesOnBesideAnUnreadableStatusFile",
         &PowerCuts::aStartThatGoesOnBesideAnUnreadableStatusFile},
        {"AStartBesideAnUnreadableOlderFile", &PowerCuts::aStartBesideAnUnreadableOlderFile},
    })),
    nameOf);
INSTANTIATE_TEST_SUITE_P(AFirstStartAndOneThatFindsTheRecord, PowerCutTest,
                         testing::ValuesIn(withEachError({
                             {"AFirstStart", &PowerCuts::aFirstStart},
                             {"AStartThatFindsTheRecord", &PowerCuts::aStartThatFindsTheRecord},
                         })),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(TheDaysOffer, PowerCutTest,
                         testing::ValuesIn(withEachError({
                             {"TakingTheDaysOffer", &PowerCuts::takingTheDaysOffer},
                             {"CollectingTheOffer", &PowerCuts::collectingTheOffer},
                         })),
                         nameOf);

/// One share of the failures of a change, each followed by a cut at every later operation.
struct EachFailureThenCut {
    PowerCuts::Making change;
    int share;
    int shares;
};

void PrintTo(const EachFailureThenCut& run, std::ostream* out) {
    *out << "share " << run.share << " of " << run.shares;
}

/// Whatever failed first, the reward is paid once: neither twice, when the hints' write failed and a later
/// change of the hint count landed in its place, nor never, when every write of the player's changes before
/// it failed. A failed write is made up for later, and the two together are what a failing card does.
class PowerCutAfterAFailureTest : public PowerCuts, public testing::WithParamInterface<EachFailureThenCut> {};

TEST_P(PowerCutAfterAFailureTest, KeepsTheChangeWholeOrNone) {
    proveEachFailureThenCut((this->*GetParam().change)(), GetParam().share, GetParam().shares);
}

/// The more operations a change makes, the more shares it takes, so that none takes long.
std::vector<EachFailureThenCut> inShares(PowerCuts::Making change, int shares) {
    std::vector<EachFailureThenCut> cases;
    for (int share = 1; share <= shares; ++share)
        cases.push_back({change, share, shares});
    return cases;
}

std::string shareOf(const testing::TestParamInfo<EachFailureThenCut>& run) {
    return "Share" + std::to_string(run.param.share) + "Of" + std::to_string(run.param.shares);
}

INSTANTIATE_TEST_SUITE_P(CollectingTheOfferAndThenBuyingAClue, PowerCutAfterAFailureTest,
                         testing::ValuesIn(inShares(&PowerCuts::collectingTheOfferAndThenBuyingAClue, 24)),
                         shareOf);
INSTANTIATE_TEST_SUITE_P(
    CollectingTheOfferAfterChangesWhoseEveryWriteFailed, PowerCutAfterAFailureTest,
    testing::ValuesIn(inShares(&PowerCuts::collectingTheOfferAfterChangesWhoseEveryWriteFailed, 24)),
    shareOf);
INSTANTIATE_TEST_SUITE_P(AReset, PowerCutAfterAFailureTest,
                         testing::ValuesIn(inShares(&PowerCuts::aReset, 8)), shareOf);
INSTANTIATE_TEST_SUITE_P(AResetJustAfterCollectingTheOffer, PowerCutAfterAFailureTest,
                         testing::ValuesIn(inShares(&PowerCuts::aResetJustAfterCollectingTheOffer, 36)),
                         shareOf);

/// What one change writes, watched or failed without a replay for each cut.
class PowerCutWritesTest : public PowerCuts {};

/// A first start whose writes fail at any one operation, such as the folder's sync after a rename that
/// landed, goes on in the real files: the next start finds what the player did after it, and nothing was
/// kept apart. A read that fails is another matter: the file may be there, out of reach.
TEST_F(PowerCutWritesTest, AFirstStartWhoseWriteFailsAnywhereGoesOnInTheRealFiles) {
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

TEST_F(PowerCutWritesTest, EachFileIsSyncedBeforeItsRenameAndTheRewardLandsInThreeFilesInTurn) {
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
