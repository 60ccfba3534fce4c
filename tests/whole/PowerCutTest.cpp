#include "fixtures/PowerCut.h"

#include "common/events/HintEvents.h"
#include "common/utilities/SavedJsonParser.h"
#include "fixtures/GameFixture.h"
#include "platform/runtime/StorageLock.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>

namespace tavik {

namespace {

constexpr auto SERVICES = "DeviceServices.json";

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
    void takeTheOffer() {
        game->tap("getHintsButton");
        game->tap("TapjoyBtn");
        answerAll();
        game->tap("visitButton");
    }

    /// Once the change has done what it can.
    void finish(const Change& change) {
        change.change();
        answerAll();
        runtime.files().await();
    }

    /// What a start finds, once the player has gone on: the record and what the offer remembers. After a
    /// failed read, the run that met it kept its files apart, under ".aside" names.
    QString outcome(const Change& change, bool mayKeepApart = false) {
        start();
        change.next();
        const GameDataVO record = game->bus.record();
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
        const int vibration = 1 - record.vibrationState;
        game->bus.send(SettingsEvent{SettingsEvent::SAVE_CURRENT_VIBRATION_STATE, vibration});
        if (!file(ConfigVO::GAMEDATA_FILE).contains(QString("\"vibrationState\":%1").arg(vibration).toUtf8()))
            found += ", saves no more";
        quit();
        for (const QString& name : files()) {
            const bool isKnown =
                QStringList{ConfigVO::GAMEDATA_FILE, ConfigVO::GAMEDATA_INDEX_FILE, SERVICES,
                            ConfigVO::GAMEDATA_FILE_UPTO_V1500}
                    .contains(mayKeepApart ? name.chopped(name.endsWith(".aside") ? 6 : 0) : name);
            if (!isKnown)
                found += ", left " + name;
        }
        if (StorageLock(runtime.storage).isHeldByAnotherRun())
            found += ", locked out";
        return found;
    }

    void fromScratch() {
        quit();
        runtime.dice.seed(1);
        runtime.storage.removeRecursively();
        runtime.storage.mkpath(".");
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

} // namespace

} // namespace tavik
