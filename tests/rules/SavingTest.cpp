#include "common/services/PendingSaves.h"
#include "fixtures/RulesFixture.h"

#include <QSet>

namespace tavik {

namespace {

/// What a kill would find: the status file as it stands at each step of the change.
class SavingTest : public RulesFixture {
protected:
    void watchTheDisk() {
        writes = 0;
        onDiskDuringTheChange.clear();
        runtime.beforeStorageAccess = [this] { ++writes; };
        listenForSteps(GameEvent::GAME_DATA_UPDATED, HintEvent::UPDATED, SolvedTavikEvent::UPDATED,
                       AnswerEvent::CORRECT, GameEvent::PACK_UNLOCKED);
    }

    template <Event... E>
    void listenForSteps(EventType<E>... types) {
        (steps.push_back(context->eventDispatcher.listen(
             types, [this](const E&) { onDiskDuringTheChange.insert(file(ConfigVO::GAMEDATA_FILE)); })),
         ...);
    }

    int writes = 0;
    QSet<QByteArray> onDiskDuringTheChange;
    std::vector<EventDispatcher::Connection> steps;
};

TEST_F(SavingTest, EveryChangeReachesTheDiskWholeInOneWriteAfterItsLastStep) {
    const auto send = [this](auto event) { return [this, event] { player->send(event); }; };
    const auto typeAllButTheLast = [this] { player->type(player->level().solution.chopped(1)); };
    const struct {
        const char* name;
        std::function<void()> before;
        std::function<void()> change;
    } changes[] = {
        {"a solve that opens a pack", [this] { player->solveUpTo(9); }, [this] { player->solve(0, 9); }},
        {"a wrong answer", [this] { player->openLevel(0, 0); }, [this] { player->type("FRANEC"); }},
        {"a clue", [this] { player->openLevel(0, 0); }, send(SentenceClueEvent{SentenceClueEvent::BEGIN, 3})},
        {"a letter shown that solves the level",
         [=, this] {
             player->openLevel(0, 0);
             typeAllButTheLast();
         },
         send(ShowLetterHintEvent{ShowLetterHintEvent::BEGIN, 5})},
        {"letters removed", [this] { player->openLevel(0, 0); },
         send(RemoveLetterHintEvent{RemoveLetterHintEvent::BEGIN})},
        {"the whole answer", [this] { player->openLevel(0, 0); },
         send(CompleteAnswerHintEvent{CompleteAnswerHintEvent::BEGIN})},
        {"a setting", [] {}, send(SettingsEvent{SettingsEvent::SAVE_CURRENT_SOUND_STATE, 0})},
    };
    for (const auto& [name, before, change] : changes) {
        SCOPED_TRACE(name);
        quit();
        runtime.storage.removeRecursively();
        start();
        before();
        const QByteArray beforeTheChange = file(ConfigVO::GAMEDATA_FILE);
        const GameDataVO recordBefore = player->record();
        watchTheDisk();
        change();
        runtime.beforeStorageAccess = nullptr;

        EXPECT_NE(player->record(), recordBefore);
        EXPECT_EQ(saved(), player->record());
        EXPECT_EQ(writes, 1);
        EXPECT_EQ(onDiskDuringTheChange, QSet<QByteArray>{beforeTheChange});
    }
}

TEST_F(SavingTest, FilesGoOutInTheOrderSavedAndADeleteDropsWhatWaited) {
    start();
    PendingSaves& pending = player->singleton<PendingSaves>();
    QStringList written;
    runtime.beforeStorageAccess = [&] { written = files(); };
    {
        const EventDispatcher::Scope change(context->eventDispatcher);
        pending.save("second", "b");
        pending.save("first", "a");
        pending.save("second", "b again");
        pending.save("gone", "c");
        pending.remove("gone");
    }
    runtime.beforeStorageAccess = nullptr;
    EXPECT_EQ(file("second"), "b again");
    EXPECT_EQ(file("first"), "a");
    EXPECT_FALSE(files().contains("gone"));
    // When the last write began, the first file saved was already there and the second was not.
    EXPECT_TRUE(written.contains("second"));
    EXPECT_FALSE(written.contains("first"));
}

TEST_F(SavingTest, AChangeOutsideAnyDispatchIsSavedAtOnce) {
    start();
    player->memory().updateHintsCount(12);
    EXPECT_EQ(saved().hintsCount, 12);
}

} // namespace

} // namespace tavik
