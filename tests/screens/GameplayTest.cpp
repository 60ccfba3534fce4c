/*
 * Plays single levels from the entry animation to the solved screen, with hints, clues, the
 * enlarged picture, the level-up notice and paging between levels. A test opens a level with a
 * chosen number of solved levels and hints, types on the keypad, and reads the answer rows, where
 * an underscore is an empty box and a slash parts the rows. Purchases are checked against the save
 * as well as the header. Geometry tests repeat over several screen shapes, each after a `quit` and
 * with emptied storage, because solved levels and hints would otherwise carry over. Timing matters
 * throughout: many checks look at the screen in mid-animation on purpose.
 */
#include "common/view/components/gameplay/Gameplay.h"

#include "common/view/builders/ImageFactory.h"
#include "common/view/builders/LayoutFactory.h"
#include "common/view/builders/MobileAspects.h"
#include "common/view/components/gameplay/LineBreak.h"
#include "common/view/components/screens/IAPView.h"
#include "common/view/components/screens/LevelPackView.h"
#include "common/view/components/screens/LevelPacksView.h"
#include "fixtures/GameFixture.h"

namespace tavik {

namespace {

using testing::ElementsAre;

TEST(LineBreak, SpreadsAnswersOverTwoRowsAndMapsBoxesBothWays) {
    // The expected text is the upper row, a > where the enter mark stands, a slash, and the lower
    // row.
    const std::pair<QString, QString> cases[] = {
        {"ARGENTINA", "ARGENTINA/"},
        {"MADAGASCAR", "MADAG>/ASCAR"},
        {"SWITZERLAND", "SWITZ>/ERLAND"},
        {"SRI LANKA", "SRI LANKA/"},
        {"SOUTH AFRICA", "SOUTH/AFRICA"},
        {"ABCDEFGHI JKLMNOPQ", "ABCDEFGHI/JKLMNOPQ"},
        {"ABCD EFGHIJKLM", "ABCD EF>/GHIJKLM"},
        {"AB CDE FGHI", "AB CDE/FGHI"},
        {"A B CDEFGHIJK", "A B/CDEFGHIJK"},
        {"ABCDEFGH IJK LMNO", "ABCDEFGH/IJK LMNO"},
        {"ABCDEFGH IJKL MNOP", "ABCDEFGH >/IJKL MNOP"},
        {"A B C DE", "A B C DE/"},
        {"A B C DEF", "A B/C DEF"},
        {"ABCDEFGH IJ K L", "ABCDEFGH/IJ K L"},
        {"A B C DEFGHIJK", "A B C/DEFGHIJK"},
        {"A B C DEFGHIJKL", "A B C D>/EFGHIJKL"},
        {"A B C D E", "/A B C D E"},
    };
    for (const auto& [answer, expected] : cases) {
        const LineBreak lineBreak(answer);
        std::array<QString, 2> rows;
        for (int position = 0; position < answer.size(); ++position) {
            // A space at the break has no box. In SOUTH AFRICA, position 5 gives no place, and
            // position 6 becomes row 1, element 0.
            if (const auto place = lineBreak.evaluateLetterBoxIndexForView(position)) {
                // Each new box must take the next free element of its row, so the numbering has
                // neither gaps nor repeats, and mapping back must return the same position.
                EXPECT_EQ(place->element, rows[place->row].size()) << answer;
                EXPECT_EQ(lineBreak.evaluateLetterBoxIndexForModel(*place), position) << answer;
                rows[place->row] += answer[position];
            }
        }
        EXPECT_EQ(rows[0] + (lineBreak.hasEnterMark() ? ">/" : "/") + rows[1], expected);
    }
}

class GameplayTest : public GameFixture {
protected:
    void openFrance(int hints = 300) {
        startWith(0, hints);
        game->openLevel(0, 0);
    }
    // The second pack opens with ten solved levels, which is why they are set up here.
    void openSouthAfrica(QSize size = TALL) {
        startWith(10, 300, size);
        game->openLevel(1, 0);
    }

    // Relies on the letter's label being the first element inside the box.
    QColor colorOfBox(int index) const {
        return static_cast<Label*>(game->part("answerBox", index).elements().front())->style().color;
    }
    bool isShowing(const QString& name, const QString& pictureKey) const {
        return game->part<Picture>(name).source() == ImageFactory::getLevelPicture(pictureKey);
    }
    // No pop-up is open, and neither of the two masks, the one of the hint boxes and the one of
    // the enlarged picture, is left behind.
    bool isUndisturbed() const {
        return !game->stage.topPopUp() && !game->sees("hintBoxMask") && !game->sees("focussedImageMask");
    }
};

TEST_F(GameplayTest, BoxesComeInOneByOneAndThenTheHintButtons) {
    start();
    for (const char* part : {"playButton", "row", "row"})
        game->tap(part);
    game->wait(1.3);
    EXPECT_EQ(game->part("answerBox", 0).opacity(), 0);
    game->wait(0.13);
    EXPECT_GT(game->part("answerBox", 0).opacity(), 0.5);
    EXPECT_EQ(game->part("answerBox", 1).opacity(), 0);
    // 1.3 + 0.13 + 0.72 makes 2.15 seconds, just short of the 2.18 at which the last box is in.
    game->wait(0.72); // Six boxes end at 1.25 + 0.6 + 1/3 seconds.
    EXPECT_FALSE(game->sees("showLetterButton"));
    // Now at 2.20 seconds the boxes are done; the next wait gives the buttons time to reach their
    // resting opacity of 0.9.
    game->wait(0.05);
    game->wait(0.52);
    EXPECT_DOUBLE_EQ(game->part("showLetterButton").effectiveOpacity(), 0.9);
}

TEST_F(GameplayTest, ALevelSolvedDuringTheEntryNeverShowsItsHintButtons) {
    start();
    for (const char* part : {"playButton", "row", "row"})
        game->tap(part);
    // Typed with no wait for the entry, so the level is solved while its boxes are still coming
    // in. The buttons due after them must then stay away.
    game->type("FRANCE");
    game->wait(5);
    EXPECT_FALSE(game->sees("showLetterButton"));
    EXPECT_EQ(game->answerRows(), "FRANCE");
}

TEST_F(GameplayTest, APressOnABoxReturnsItsTileToItsPlace) {
    openSouthAfrica();
    const auto tileAt = [&](QPointF point) { return game->stage.inputTargetAt(point); };
    game->type("SOUTH");
    const QPointF place = game->centreOf(game->part("letterTile", 2));
    // Keeps the very tile, not just its letter, to prove later that the same one comes back to
    // this place.
    Element* const tile = tileAt(place);
    const QString letter = game->textOf(*tile);
    game->tapAt(place);
    EXPECT_EQ(game->answerRows(), "SOUTH/" + letter + "_____");
    // A used tile leaves a hole: nothing there takes a press until the tile returns.
    EXPECT_EQ(tileAt(place), nullptr);

    runtime.heard.clear();
    // Box 7 is still empty, so this tap does nothing and makes no sound. The press on box 5, the
    // first of the lower row, gives its tile back without waiting for the release.
    game->tap("answerBox", 7);
    game->press(game->centreOf(game->part("answerBox", 5)));
    EXPECT_EQ(game->answerRows(), "SOUTH/______");
    EXPECT_EQ(tileAt(place), tile);
    EXPECT_THAT(runtime.heard, ElementsAre("letter_removed"));
}

TEST_F(GameplayTest, ARightAnswerTurnsTheScreenSolved) {
    openFrance();
    game->type("FRANC");
    runtime.heard.clear();
    game->type("E");
    // The letter sounds before the verdict on the answer.
    EXPECT_THAT(runtime.heard, ElementsAre("letter_filled", "right_answer"));
    EXPECT_EQ(game->toast(), "You earned a hint!");
    game->tap("wikiImage");
    EXPECT_THAT(runtime.opened, ElementsAre()) << "a stray tap must not hit what has yet to fade in";

    game->wait(4);
    for (const char* gone : {"keypad", "socialHelpButton", "GamePlayNormalFooter", "previousButton"})
        EXPECT_FALSE(game->sees(gone)) << gone;
    EXPECT_EQ(game->text("GamePlayFooter"), "TASTY!|Points: +1");
    EXPECT_EQ(game->text("levelDescription"), game->bus.level().description());
    EXPECT_TRUE(isShowing("nextTavik", "P0L1"));
    EXPECT_EQ(game->hintsInHeader(), "301");

    // Boxes of a solved level no longer give their letters back.
    game->tap("answerBox");
    EXPECT_EQ(game->answerRows(), "FRANCE");
    game->tap("wikiImage");
    game->part<LevelDescription>("levelDescription").setLink("");
    game->tap("wikiImage");
    EXPECT_THAT(runtime.opened, ElementsAre("https://en.wikipedia.org/wiki/France"));
}

TEST_F(GameplayTest, OnlyAWrongAnswerShakesThePictureAndEveryShakeEndsInPlace) {
    openFrance();
    const Element& picture = game->part("tavik");
    // One letter off FRANCE earns the almost-good toast, and the picture must still stand at its
    // resting x of 120.
    game->type("FRANCZ");
    game->wait(0.05);
    EXPECT_EQ(game->toast(), localised("gameplayScreen.almostGoodToast"));
    EXPECT_EQ(picture.x(), 120);

    for (int attempt = 0; attempt < 2; ++attempt) {
        // Emptying the first box and filling it with W makes a second wrong letter, which does
        // shake.
        game->tap("answerBox", 0);
        game->type("W");
        game->wait(0.07);
        // The second attempt follows soon after the first, and the same 125.5 shows that a new
        // shake starts from 120, not from wherever the last one had moved the picture.
        EXPECT_NEAR(picture.x(), 125.5, 0.5);
    }
    EXPECT_EQ(game->toast(), localised("gameplayScreen.wrongAnswer"));
    // Three sounds for two shakes: the near miss is heard as a wrong answer too.
    EXPECT_EQ(runtime.heard.count("wrong_answer"), 3);
    game->wait(0.5);
    EXPECT_EQ(picture.x(), 120);
}

// A hint's button, the text key of the question it asks, and its price in hints.
struct Hint {
    const char* button;
    const char* question;
    int price;
};
constexpr Hint HINTS[] = {
    {"completeAnswerHintButton", "gameplayScreen.showFullAnswer", 15},
    {"showLetterButton", "gameplayScreen.showACorrectAnswer", 3},
    {"removeLetterButton", "gameplayScreen.removeLetters", 4},
    {"sentenceClueOneButton", "gameplayScreen.showFirstClue", 2},
};

TEST_F(GameplayTest, ACancelledOrUnaffordableHintChangesNothing) {
    openFrance();
    for (const auto& [button, question, price] : HINTS) {
        SCOPED_TRACE(button);
        // Exactly the price is enough to be asked the question; one hint less, further down,
        // brings the notice of too few hints instead.
        game->bus.memory().updateHintsCount(price);
        const GameDataVO before = saved();
        game->tap(button);
        EXPECT_TRUE(game->sees("hintBoxMask"));
        EXPECT_EQ(game->text("popUp"),
                  localised(question) + QString("|Cost : %1 hints|OK|Cancel").arg(price));
        game->tap("hintBoxCancelButton");
        // The whole save is compared, so a cancelled purchase may not leave any trace in it.
        EXPECT_EQ(saved(), before);

        game->bus.memory().updateHintsCount(price - 1);
        game->tap(button);
        game->tap("hintFinishedBoxCancelButton");
        EXPECT_EQ(saved().hintsCount, price - 1);
        EXPECT_TRUE(isUndisturbed());
    }
}

TEST_F(GameplayTest, AtTheEndOfTheRunTheScreenAndItsPopUpGoBeforeTheWiringThatTheyHear) {
    openFrance();
    game->tap("sentenceClueOneButton");
    QStringList gone;
    const auto note = [&gone](QObject* object, const QString& name) {
        ASSERT_TRUE(object) << name.toStdString();
        // The name is captured by value, because the signal comes long after this call has
        // returned.
        QObject::connect(object, &QObject::destroyed, [&gone, name] { gone.append(name); });
    };
    View* screen = game->stage.navigator().activeView();
    note(screen, "screen");
    note(screen->findChild<MediatorBase*>(), "mediator");
    note(game->stage.topPopUp(), "pop-up");
    note(&game->bus.wiring(), "wiring");
    quit();
    // The screen comes before its mediator, since a `QObject` reports its own end before it
    // deletes its children. The wiring must go last, while nothing that listens to it is left.
    EXPECT_THAT(gone, ElementsAre("screen", "mediator", "pop-up", "wiring"));
}

TEST_F(GameplayTest, TheWayToFreeHintsComesBackToTheSameLevel) {
    startWith(0, 3);
    game->openLevel(0, 1);
    // The three hints pay for exactly one letter, the P in the third box, so the next request
    // leads to the free hints.
    game->buyHint("showLetterButton");
    game->tap("placeholder", 2);
    game->type("J");
    game->tap("showLetterButton");
    game->tap("hintFinishedBoxOKButton");
    EXPECT_TRUE(game->isOn<IAPView>());
    game->back();
    // The bought letter is kept with the level, while the J that was merely typed is gone after
    // the detour.
    EXPECT_EQ(game->answerRows(), "__P__");
}

TEST_F(GameplayTest, ShowLetterOffersTheEmptyBoxesAndChargesForTheChoice) {
    openSouthAfrica();
    game->type("SO");
    game->buyHint("showLetterButton");
    // SOUTH AFRICA has eleven boxes and two are filled, so nine are on offer. Placeholders count
    // empty boxes only: number 4 lies on box 2 + 4 = 6.
    ASSERT_EQ(game->all("placeholder").size(), 9);
    EXPECT_EQ(game->centreOf(game->part("placeholder", 4)), game->centreOf(game->part("answerBox", 6)));
    // Entering the mode is free; the three hints are taken when a box is chosen.
    EXPECT_EQ(saved().hintsCount, 300);

    game->tap("placeholder", 4);
    EXPECT_EQ(game->answerRows(), "SO___/_F____");
    EXPECT_EQ(colorOfBox(6), Qt::green);
    EXPECT_EQ(game->hintsInHeader(), "297");
    EXPECT_FALSE(game->sees("placeholderControlButton"));

    game->buyHint("completeAnswerHintButton");
    EXPECT_EQ(game->answerRows(), "SOUTH/AFRICA");
    // The green of a bought letter gives way to white once the level is solved.
    EXPECT_EQ(colorOfBox(6), Qt::white);
    // 297 less 15 for the full answer is 282, and the solve earns one back.
    EXPECT_EQ(game->hintsInHeader(), "283");
    EXPECT_TRUE(game->sees("nextButton"));
}

TEST_F(GameplayTest, ShowLetterModeIsLeftForFreeButNotByAskingAFriend) {
    startWith(10, 300);
    game->openLevel(0, 14);
    EXPECT_EQ(game->answerRows(), "_____>/______");
    game->buyHint("showLetterButton");
    const Element& cancel = game->part("placeholderControlButton");
    // 0.04 of the width is 19.2 pixels, so this point lies that far beyond the button's right edge
    // and must still count as a hit.
    game->tapAt(game->centreOf(cancel) + QPointF(cancel.width() / 2 + 0.04 * 480, 0));
    EXPECT_FALSE(game->sees("placeholder")) << "a finger beside the small cancel button missed it";
    // The parts to tap during the mode, and whether the mode is still on afterwards.
    for (const auto& [part, stays] : {std::pair{"placeholderControlButton", false},
                                      {"letterTile", false},
                                      {"removeLetterButton", false},
                                      {"socialHelpButton", true}}) {
        game->buyHint("showLetterButton");
        // Counted from the rows and not fixed at eleven, since a tap on a tile may have filled a
        // box in an earlier round.
        EXPECT_EQ(game->all("placeholder").size(), game->answerRows().count(u'_'));
        game->tap(part);
        EXPECT_EQ(game->sees("placeholder"), stays) << part;
        // Some of these taps open a box of their own, which must be cancelled before the next
        // round can buy again.
        if (game->sees("hintBoxCancelButton"))
            game->tap("hintBoxCancelButton");
    }
    EXPECT_EQ(saved().hintsCount, 300);
}

TEST_F(GameplayTest, RemovingLettersSaysWhenNoneIsLeft) {
    openSouthAfrica();
    game->buyHint("removeLetterButton");
    // Eleven tiles remain, as many as SOUTH AFRICA has letters.
    EXPECT_EQ(game->all("letterTile").size(), 11);
    EXPECT_EQ(runtime.heard.last(), "explosion");
    game->buyHint("removeLetterButton");
    EXPECT_EQ(game->toast(), localised("gameplayScreen.non-matching_removed"));
    // Only the first removal is charged: 300 - 4 = 296. The second finds nothing to remove and
    // costs nothing.
    EXPECT_EQ(game->hintsInHeader(), "296");
}

TEST_F(GameplayTest, ABoughtClueOpensAtOnceEvenWithoutHints) {
    openFrance(2);
    // The clue costs 2, so this spends the last hint, and the text must open all the same.
    game->buyHint("sentenceClueOneButton");
    EXPECT_TRUE(game->sees("hintBoxMask"));
    // The mask takes this tap, so no letter reaches the boxes while the clue is open.
    game->tap("letterTile");
    EXPECT_EQ(game->answerRows(), "______");
    EXPECT_EQ(game->text("popUp"), game->bus.level().clueOne + "\n\n");
    game->tap("popUp");
    EXPECT_TRUE(isUndisturbed());

    // With no hints left, a clue already bought opens again without a question or a charge.
    game->tap("sentenceClueOneButton");
    EXPECT_TRUE(game->sees("SentenceClueBoxLabel"));
    EXPECT_EQ(saved().hintsCount, 0);
}

TEST_F(GameplayTest, TheClueHangsFromTheHeaderUnlessItWouldHideTheAnswer) {
    for (const QSize size : {TALL, WIDE, QSize(432, 936)}) {
        SCOPED_TRACE(size.height());
        quit();
        runtime.storage.removeRecursively();
        openSouthAfrica(size);
        game->buyHint("sentenceClueOneButton");
        const QRectF note = game->part("popUp").sceneBoundingRect();
        const qreal header = game->part("GamePlayHeader").height();
        EXPECT_LE(note.bottom(), game->part("answerBox").sceneBoundingRect().top());
        // On the wide shape the note need not hang from the header; keeping clear of the answer
        // comes first there.
        if (size != WIDE) {
            // The note overlaps the header by a sliver, 0.36 pixels at a width of 432.
            EXPECT_NEAR(note.top(), header - size.width() * 0.00083333, 0.01);
        }
    }
}

TEST_F(GameplayTest, ThePictureEnlargesOverItsOwnMask) {
    openSouthAfrica();
    for (const char* closer : {"closeButton", "presentTavik"}) {
        game->tap("tavik");
        EXPECT_TRUE(isShowing("presentTavik", "P1L0"));
        // The enlarged picture and the hint boxes each have a mask, and only the picture's own may
        // show here.
        EXPECT_TRUE(game->sees("focussedImageMask") && !game->sees("hintBoxMask"));
        game->tap(closer);
        EXPECT_TRUE(isUndisturbed());
    }
}

TEST_F(GameplayTest, TheLevelUpNoticeCoversTheSolveAndBackClosesItAsContinueDoes) {
    const std::pair<const char*, std::function<void()>> closers[] = {
        {"Continue", [&] { game->tap("btnContinue"); }},
        {"Back in mid-animation", [&] { game->back(); }},
        {"Back", [&] { game->wait(3), game->back(); }},
    };
    for (const auto& [closer, close] : closers) {
        SCOPED_TRACE(closer);
        // The first round has no running game to reset. Later ones need it, or the level would
        // already be solved.
        if (game)
            game->bus.send(SettingsEvent{SettingsEvent::RESET_GAME_DATA});
        startWith(9, 300);
        // With nine levels solved, this tenth one completes the first level and brings up the
        // notice.
        game->openLevel(0, 9);
        game->type("SPAIN");
        EXPECT_EQ(game->text("txtSummary"), "You passed Level 1");
        EXPECT_THAT(game->text("txtDescription").toStdString(), testing::HasSubstr(" 2 "));
        EXPECT_TRUE(game->sees("congratsLabel") && game->isAnimating());

        close();
        EXPECT_EQ(game->stage.topPopUp(), nullptr);
        // Back closes the notice and nothing more: the player stays on the solved level, and only
        // the next Back leaves for the list.
        EXPECT_TRUE(game->isOn<Gameplay>());
        game->wait(3);
        EXPECT_TRUE(game->sees("previousButton"));
        // Every way of closing must end with the same hints, 303, also when the animation is cut
        // short.
        EXPECT_EQ(saved().hintsCount, 303);
        game->back();
        EXPECT_TRUE(game->isOn<LevelPackView>());
    }
}

TEST_F(GameplayTest, TheLevelUpNoticeLiesOverTheHintToastAndOutlastsAHurriedTap) {
    startWith(9, 300);
    game->openLevel(0, 9);
    game->type("SPAI");
    // Taken before the solve, because the same spot is pressed again when the keypad is no longer
    // what lies there.
    const QPointF tile = game->centreOf(game->tileWith(u'N'));
    game->tapAt(tile);
    ASSERT_EQ(game->toast(), "You earned a hint!");
    // Asks the stage for the topmost item at the middle of the toast, which must belong to the
    // notice.
    const QGraphicsItem* top = game->stage.itemAt(game->inWindow(game->centreOf(game->part("toast"))));
    ASSERT_NE(game->stage.topPopUp(), nullptr);
    EXPECT_TRUE(game->stage.topPopUp()->isAncestorOf(top));

    game->wait(0.15);
    // So soon after the notice appears, neither the old place of the tile nor the button itself
    // may close it.
    for (const QPointF at : {tile, game->centreOf(game->part("btnContinue"))}) {
        game->press(at);
        game->release(at);
    }
    EXPECT_TRUE(game->sees("txtSummary")) << "a tap meant for the keypad closed the notice unseen";
    game->tap("btnContinue");
    EXPECT_EQ(game->stage.topPopUp(), nullptr);
}

TEST_F(GameplayTest, PreviousAndNextReplaceTheScreenEvenWhenTappedTwiceInARow) {
    startWith(25);
    game->openLevel(0, 22);
    EXPECT_EQ(game->text("pointsLabel"), "Points +2");
    EXPECT_FALSE(game->sees("keypad") || game->sees("socialHelpButton"));

    const QPointF next = game->centreOf(game->part("nextButton"));
    // All three taps land on one spot: from level 22 to 23, then to 24, where the third finds no
    // next level and must change nothing.
    for (int tap = 0; tap < 3; ++tap)
        game->tapAt(next);
    EXPECT_TRUE(isShowing("tavik", "P0L24"));
    EXPECT_FALSE(game->sees("nextTavik"));

    game->tap("previousTavik");
    game->tap("previousButton");
    game->tap("nextTavik");
    // From 24 the three taps lead to 23, 22 and back to 23, whose answer this is.
    EXPECT_EQ(game->answerRows(), "IRELAND");
    // Paging replaces the screen instead of stacking it, so one Back reaches the list however many
    // levels were seen.
    game->back();
    EXPECT_TRUE(game->isOn<LevelPackView>());
}

TEST_F(GameplayTest, TheBackKeyLeavesCleanlyWithAnyPopUpOpenOrInMidAnimation) {
    openFrance(4);
    // The order matters on four hints: the letter, at a price of 3, comes before the clue, which
    // leaves 2. The solve comes after the moments that need the level unsolved.
    const std::function<void()> moments[] = {
        [&] { game->tap("removeLetterButton"); },
        [&] { game->tap("completeAnswerHintButton"); },
        [&] { game->tap("socialHelpButton"); },
        [&] { game->tap("tavik"); },
        [&] { game->buyHint("showLetterButton"); },
        [&] { game->buyHint("sentenceClueOneButton"); },
        [&] { game->type("ITAEAZ"); },
        [&] { game->type("FRANCE"); },
        [&] { game->back(), game->tap("row"); },
    };
    for (const auto& moment : moments) {
        moment();
        // Short enough to catch boxes, shakes and toasts halfway.
        game->wait(0.2);
        game->back();
        // A single Back must leave the level whatever is open, and take the pop-up and the running
        // animations along.
        ASSERT_TRUE(game->isOn<LevelPackView>());
        EXPECT_EQ(game->stage.topPopUp(), nullptr);
        EXPECT_FALSE(game->isAnimating());
        game->tap("row");
        game->awaitEntryAnimation();
    }
    EXPECT_EQ(saved().usedHints, 2) << "only the clue was bought";
    EXPECT_THAT(world.calls, ElementsAre());
}

TEST_F(GameplayTest, OnATallPhoneAWrongAnswersToastKeepsOffTheAnswer) {
    for (const QSize size : {QSize(360, 800), QSize(432, 936)}) {
        for (const int index : {0, 14}) { // One row, and two.
            SCOPED_TRACE(std::to_string(size.height()) + " " + std::to_string(index));
            quit();
            runtime.storage.removeRecursively();
            start(size);
            game->openLevel(0, index);
            // Reversing a copy of the solution gives a wrong answer that the keypad surely has the
            // tiles for: FRANCE becomes ECNARF.
            QString reversed = game->bus.level().solution;
            std::reverse(reversed.begin(), reversed.end());
            game->type(reversed);
            game->wait(0.7);
            ASSERT_TRUE(game->sees("toast"));
            EXPECT_FALSE(game->part("toast").sceneBoundingRect().intersects(
                game->part("answerSpacVGroup").sceneBoundingRect()));
        }
    }
}

/// The flag keeps the square that the layout gives it, as on the level unsolved, and the answer stands at the
/// top of the column under it: as the level is solved, while its toast shows, once that has gone, and when
/// it is opened again.
TEST_F(GameplayTest, ASolvedLevelKeepsItsFlagInPlaceAndItsColumnAtTheTop) {
    // Compares the four numbers exactly, where `QRectF` would let small differences pass.
    const auto place = [](const QRectF& rect) {
        return std::array{rect.x(), rect.y(), rect.width(), rect.height()};
    };
    for (const QSize size : {TALL, WIDE, QSize(432, 936)}) {
        quit();
        runtime.storage.removeRecursively();
        start(size);
        game->tap("playButton");
        game->tap("row", 0);
        for (const int index : {0, 8, 14}) { // France, the United Kingdom and Switzerland.
            SCOPED_TRACE(std::to_string(size.width()) + " " + std::to_string(index));
            const auto answerTop = [&] {
                const auto& flag = game->part<Picture>("tavik");
                const qreal top = game->part("answerBox").scenePos().y();
                // Measured from the flag as it is drawn and not from its square, which a wide flag
                // does not fill down to the edge.
                const qreal gap = top - flag.mapRectToScene(flag.contentRect()).bottom();
                EXPECT_GT(gap, 0) << "clear of the flag";
                EXPECT_LE(gap, 0.05 * game->stage.area().width())
                    << "at the top, a strip's height under the flag";
                return top;
            };
            game->tap("row", index);
            game->awaitEntryAnimation();
            const QRectF square = game->part("tavik").geometry();
            // The layout's own figures hold only where the screen has no height beyond the design;
            // taller ones are compared just with themselves before the solve.
            if (heightBeyondDesign() == 0) {
                using namespace LayoutFactory;
                EXPECT_EQ(place(square), place({gameTavikX, gameTavikY, gameTavikWidth, gameTavikHeight}));
            }
            game->type(game->bus.level().solution);
            // Empty in the first round, so that round compares the top with itself; each later one
            // must match the round before exactly.
            std::optional<qreal> solvedTop;
            // As it is solved, under its toast, and once that has gone.
            for (const auto& [seconds, toast] : {std::pair{0.05, true}, {1.0, true}, {4.0, false}}) {
                // The waits add up: the checks fall 0.05, 1.05 and 5.05 seconds after the solve.
                game->wait(seconds);
                EXPECT_EQ(game->sees("toast"), toast);
                EXPECT_EQ(place(game->part("tavik").geometry()), place(square)) << seconds;
                const qreal top = answerTop();
                EXPECT_EQ(top, solvedTop.value_or(top)) << seconds;
                solvedTop = top;
            }
            game->back();
            game->tap("row", index);
            game->awaitEntryAnimation();
            EXPECT_EQ(place(game->part("tavik").geometry()), place(square)) << "opened solved";
            EXPECT_EQ(answerTop(), solvedTop) << "opened solved";
            game->back();
        }
    }
}

TEST_F(GameplayTest, NothingOverlapsAtAnyRatio) {
    // 870 / 600 is exactly 1.45 and 871 / 600 just above it, so the sizes cover both layouts right
    // up to where they meet.
    for (const QSize size : {QSize(600, 800), QSize(600, 870), QSize(600, 871), QSize(540, 960)}) {
        SCOPED_TRACE(size.height());
        quit(); // Its last saves must not land in the new run's storage.
        runtime.storage.removeRecursively();
        start(size);
        game->openLevel(0, 14); // A square flag, two rows and two clues.
        // Takes the last part of that name, which for the answer boxes is one in the lower row.
        const auto edges = [&](const char* name) { return game->all(name).last()->sceneBoundingRect(); };

        game->buyHint("showLetterButton");
        const qreal firstRowTop = game->part("answerBox").scenePos().y();
        // The rows stand midway: the gap from flag to first row equals the gap from last row to
        // keypad.
        EXPECT_NEAR(firstRowTop - edges("tavik").bottom(),
                    edges("keypad").top() - edges("answerBox").bottom(), 0.01);
        EXPECT_GT(firstRowTop, edges("tavik").bottom());
        // At a width of 600 the control lies 83.75 pixels above the answer in the high layout and
        // 53.75 in the low one.
        const qreal rowAbove = size.width() * (MobileAspects::isAspectRatioHigh() ? 0.13958333 : 0.08958333);
        EXPECT_NEAR(edges("placeholderControl").top(), edges("answerSpacVGroup").top() - rowAbove, 0.01);
        for (const char* part : {"tavik", "completeAnswerHintButton"})
            EXPECT_FALSE(edges("placeholderControlArea").intersects(edges(part))) << part;

        // Solving swaps the keypad for the scrolled description, whose edges are checked once
        // everything has come to rest.
        game->type("SWITZERLAND");
        game->wait(4);
        const auto& scroller = game->part<Scroller>("descriptionAnswerBoxScroller");
        EXPECT_GE(edges("levelDescription").top(), edges("answerBox").bottom());
        EXPECT_EQ(game->part("sprBlurUp").y(), scroller.geometry().top()) << "strips at the scroller's edges";
        EXPECT_NEAR(game->part("sprBlurDown").geometry().bottom(), scroller.geometry().bottom(), 0.01);
        game->drag(game->centreOf(scroller), {10, 1});
        // After the drag, the link at the end of the description must clear the footer, to within
        // a pixel.
        EXPECT_LE(edges("wikiImage").bottom(), edges("GamePlayFooter").top() + 1);
    }
}

} // namespace

} // namespace tavik
