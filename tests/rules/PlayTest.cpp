/*
 * Drives the rules of play through events and checks the answer row, the letter pool, the
 * announcements and the saved counters. The fixture starts the game in its constructor, and a
 * second start() inside a test shows what outlasts a restart. In the row and the pool, $ stands
 * for an empty place. Hints begin at 300, so the expected counters are that number less what was
 * spent, plus what was earned by solving.
 */
#include "fixtures/RulesFixture.h"

namespace tavik {

namespace {

using testing::ElementsAre;

class PlayTest : public RulesFixture {
protected:
    PlayTest() { start(); }

    LevelModel& level() { return player->level(); }
    void clearBox(int position) {
        player->send(LetterSelectionsEvent{LetterSelectionsEvent::CLEARED, position});
    }
    void showLetter(int position) { player->send(ShowLetterHintEvent{ShowLetterHintEvent::BEGIN, position}); }
    // Answers false once no surplus letter is left to take, which is what ends the loop in a later
    // test.
    bool removeLetters() {
        return player
            ->ask(RemoveLetterHintEvent{RemoveLetterHintEvent::BEGIN}, RemoveLetterHintEvent::COMPLETED)
            .status;
    }
    // The 77 is the caller's own mark, which the answer has to carry back unchanged.
    ValidateHintRequirementEvent checkPrice(int kind) {
        return player->ask(ValidateHintRequirementEvent{ValidateHintRequirementEvent::BEGIN, kind, false, 77},
                           ValidateHintRequirementEvent::COMPLETED);
    }
    /// Hints left, hints used and guesses, as saved.
    std::array<int, 3> counters() const {
        return {saved().hintsCount, saved().usedHints, saved().guessTriesCount};
    }
};

TEST_F(PlayTest, LettersFillFromTheLeftAndGoBackWhereTheyCameFrom) {
    player->openLevel(1, 0);
    const QString pool = level().options;
    player->type("SOUTHA");
    EXPECT_EQ(level().answer, "SOUTH A$$$$$");

    // Positions count the space, so box 5 is the gap between the words. Clearing it, or box 1 a
    // second time, changes nothing, and F then takes the leftmost empty box.
    clearBox(1);
    clearBox(1);
    clearBox(5);
    player->type("F");
    EXPECT_EQ(level().answer, "SFUTH A$$$$$");

    // The boxes are emptied out of order, so the pool matches only if each letter returns to the
    // slot it came from.
    for (const int position : {6, 0, 3, 1, 4, 2})
        clearBox(position);
    EXPECT_EQ(level().options, pool);

    player->type("SO");
    player->openLevel(1, 0);
    EXPECT_EQ(level().answer, "$$$$$ $$$$$$") << "typed letters are not saved";
}

TEST_F(PlayTest, AWrongRowStaysFullAndIsJudgedAgainOnceMended) {
    player->openLevel(0, 0);
    listenFor(AnswerEvent::INCORRECT, AnswerEvent::PARTIALLY_CORRECT, AnswerEvent::CORRECT);
    // Two of six letters are wrong, one more than this length allows. The row is full, so the
    // extra E is dropped and brings no second verdict.
    player->type("FWANCZ");
    player->type("E");
    EXPECT_EQ(level().answer, "FWANCZ");
    clearBox(5);
    player->type("E");
    clearBox(1);
    player->type("R");
    EXPECT_THAT(heard,
                ElementsAre("AnswerEvent.INCORRECT", "AnswerEvent.PARTIALLY_CORRECT", "AnswerEvent.CORRECT"));
    // 300 hints and one for the solve; each of the three verdicts counted as a guess.
    EXPECT_THAT(counters(), ElementsAre(301, 0, 3));
}

TEST_F(PlayTest, AlmostRightDependsOnTheLength) {
    listenFor(AnswerEvent::INCORRECT, AnswerEvent::PARTIALLY_CORRECT);
    // The lengths stand at the edges of the steps: from 5 letters one may be wrong, from 9 two,
    // from 14 three, but at 4 and at 17 none. Each is tried up to one wrong letter too many.
    for (const auto& [length, tolerated] :
         {std::pair{4, 0}, {5, 1}, {8, 1}, {9, 2}, {13, 2}, {14, 3}, {16, 3}, {17, 0}}) {
        for (int wrong = 1; wrong <= tolerated + 1; ++wrong) {
            level().solution = QString(length, u'A');
            // Two wrong letters of nine give BBAAAAAAA.
            level().answer = QString(wrong, u'B').leftJustified(length, u'A');
            player->send(AnswerEvent{AnswerEvent::FILLED});
            EXPECT_EQ(heard.back(),
                      wrong <= tolerated ? "AnswerEvent.PARTIALLY_CORRECT" : "AnswerEvent.INCORRECT")
                << wrong << " of " << length;
        }
    }
}

TEST_F(PlayTest, ASolveThatOpensAPackAnnouncesInOrderWithEverythingSavedFirst) {
    player->solveUpTo(9);
    player->openLevel(0, 24);
    player->type("KENY");
    // Listening starts only now, so the record covers the last letter alone.
    listenFor(LetterSelectionsEvent::UPDATED, LetterOptionsEvent::UPDATED, SolvedTavikEvent::LOAD_COMPLETED,
              GameEvent::GAME_DATA_UPDATED, HintEvent::UPDATED, GameEvent::PACK_UNLOCKED,
              AnswerEvent::CORRECT);

    const auto slot = static_cast<int>(level().options.indexOf(u'A'));
    const AnswerEvent verdict =
        player->ask(LetterOptionsEvent{LetterOptionsEvent::PICKED, slot}, AnswerEvent::CORRECT);

    constexpr auto SAVED = "GameEvent.GAME_DATA_UPDATED";
    // All four save announcements come before CORRECT, so a listener that acts on the verdict
    // finds the record complete. The pool's own update comes last, although the pick began it all.
    EXPECT_THAT(heard,
                ElementsAre("LetterSelectionsEvent.UPDATED", SAVED, "SolvedTavikEvent.LOAD_COMPLETED", SAVED,
                            "HintEvent.UPDATED", SAVED, "GameEvent.PACK_UNLOCKED", "HintEvent.UPDATED", SAVED,
                            "AnswerEvent.CORRECT", "LetterOptionsEvent.UPDATED"));
    EXPECT_EQ(std::tuple(verdict.vibrationState, verdict.packIndex, verdict.index, verdict.isLastLevel,
                         verdict.difficulty),
              std::tuple(1, 0, 24, true, 2));
    EXPECT_EQ(verdict.description, level().clueOne + u'\n' + level().clueTwo);
    // 300 to begin with, one for each of ten solves and 2 for the opened pack.
    EXPECT_EQ(saved().hintsCount, 312);
}

TEST_F(PlayTest, ALevelOutsideThePackLoadsNothing) {
    player->openLevel(0, 0);
    const QString shown = player->level().solution;
    // The pack has 25 levels, so index 25 is the first one outside it.
    for (const int index : {-1, 25, 1000})
        player->send(LevelLoadEvent{LevelLoadEvent::BEGIN, index});
    EXPECT_EQ(player->level().solution, shown);
}

TEST_F(PlayTest, ThePriceCheckWantsTheFullPrice) {
    player->openLevel(0, 0);
    // The prices stand in the order of the kinds 0 to 4. One hint fewer than the price must be
    // refused, the exact price accepted.
    for (int kind = 0; const int price : {15, 3, 4, 2, 2}) {
        player->memory().updateHintsCount(price - 1);
        EXPECT_FALSE(checkPrice(kind).isMinHintAvailable) << kind;
        player->memory().updateHintsCount(price);
        EXPECT_TRUE(checkPrice(kind).isMinHintAvailable) << kind;
        ++kind;
    }
    EXPECT_EQ(checkPrice(0).callerCheck, 77);
    EXPECT_FALSE(checkPrice(10).isMinHintAvailable);
}

TEST_F(PlayTest, CompletingTheAnswerCosts14InOneChangeAndNoGuess) {
    player->openLevel(1, 0);
    player->type("HT");
    listenFor(AnswerEvent::FILLED, HintEvent::UPDATED, AnswerEvent::CORRECT,
              CompleteAnswerHintEvent::COMPLETED);
    // FILLED is listened for but must not be heard, in keeping with a guess count of 0. The price
    // of 15 and the hint earned arrive as a single update: 300 - 15 + 1 = 286.
    player->send(CompleteAnswerHintEvent{CompleteAnswerHintEvent::BEGIN});
    EXPECT_THAT(heard,
                ElementsAre("HintEvent.UPDATED", "AnswerEvent.CORRECT", "CompleteAnswerHintEvent.COMPLETED"));
    EXPECT_EQ(level().answer, "SOUTH AFRICA");
    EXPECT_THAT(counters(), ElementsAre(286, 15, 0));
    EXPECT_EQ(player->solvedCount(), 1);
}

TEST_F(PlayTest, ARevealedLetterStaysForGoodAndCanSolveTheLevel) {
    player->openLevel(1, 0);
    showLetter(6);
    // Clearing has no effect on a revealed letter, and the letter is back after the restart,
    // unlike a typed one.
    clearBox(6);
    start();
    player->openLevel(1, 0);
    EXPECT_EQ(level().answer, "$$$$$ A$$$$$");
    EXPECT_FALSE(level().options.contains(u'$'));
    EXPECT_THAT(counters(), ElementsAre(297, 3, 0));

    // Typing passes over the revealed A in box 6. The last letter comes from a hint, yet the full
    // row is judged as usual: 297 - 3 + 1 hints and one guess.
    player->type("SOUTH FRIC");
    showLetter(11);
    EXPECT_TRUE(level().isCompleted);
    EXPECT_THAT(counters(), ElementsAre(295, 6, 1));
}

TEST_F(PlayTest, RemovingLettersTakesThreeAtATimeAndIsFreeOnceNoneIsLeft) {
    player->openLevel(0, 0);
    ASSERT_EQ(level().options, "ITAEAZEFWNUCIR");
    runtime.nextRandom = [] { return 0.999; }; // Every swap is with the last place but one.
    // Eight of the 14 letters are surplus to FRANCE, so the paid calls take 3, 3 and 2 at 4 hints
    // each. The fourth finds none and costs nothing.
    EXPECT_TRUE(removeLetters());
    EXPECT_EQ(level().options, "$$AEAZEFWN$CIR");
    EXPECT_TRUE(removeLetters());
    EXPECT_TRUE(removeLetters());
    EXPECT_FALSE(removeLetters());
    EXPECT_THAT(counters(), ElementsAre(288, 12, 0));

    start();
    player->openLevel(0, 0);
    EXPECT_EQ(level().options, "$$AE$$$F$N$C$R");
}

TEST_F(PlayTest, APlacedLetterLeavesItsTwinInThePool) {
    player->openLevel(0, 0);
    // The typed A comes from slot 2. Removal then spares the A in slot 4, so the pool still holds
    // every letter of FRANCE while the first A sits in the wrong box.
    player->type("A");
    while (removeLetters()) {
    }
    EXPECT_EQ(level().options, "$$$EA$$F$N$C$R");
}

TEST_F(PlayTest, EachClueIsChargedOncePerLevel) {
    const auto buy = [&](int kind) {
        return player->ask(SentenceClueEvent{SentenceClueEvent::BEGIN, kind}, SentenceClueEvent::COMPLETED)
            .description;
    };
    player->openLevel(0, 0);
    EXPECT_EQ(buy(3), level().clueOne);
    start();
    player->openLevel(0, 0);
    // "true" marks a clue already paid for on this level. The mark outlasts the restart, so the
    // second purchase of kind 3 is free and both clues together cost 4.
    EXPECT_EQ(checkPrice(3).metaInformation, "true");
    EXPECT_EQ(checkPrice(4).metaInformation, "");
    EXPECT_EQ(buy(3), level().clueOne);
    EXPECT_EQ(buy(4), level().clueTwo);
    EXPECT_THAT(counters(), ElementsAre(296, 4, 0));

    player->openLevel(0, 0);
    EXPECT_EQ(checkPrice(4).metaInformation, "true");
    player->openLevel(0, 1);
    EXPECT_EQ(checkPrice(3).metaInformation, "");
}

} // namespace

} // namespace tavik
