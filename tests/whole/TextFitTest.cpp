/*
 * Plays the game on five window shapes and checks that its texts fit, keep clear of one another
 * and stay out of the solved footer. One suite drives a single game through the menus, an unsolved
 * level and its solved state in seven languages; its three sweeps must run in that order, since
 * each starts on the screen the last one left. A second suite walks through the solved levels, and
 * a third opens the clue boxes. The first two record where the flag stands on an unsolved level,
 * then hold the solved layout against it with the same helper.
 */
#include "LevelData.h"
#include "common/model/LevelPacksModel.h"
#include "common/utilities/InputXmlParser.h"
#include "common/utilities/StringLocaliserUtility.h"
#include "common/view/components/Toast.h"
#include "common/view/components/dialogs/SentenceClueBox.h"
#include "common/view/components/gameplay/Gameplay.h"
#include "common/view/components/gameplay/SolvedFooter.h"
#include "fixtures/GameFixture.h"
#include "platform/ui/controls/Label.h"

namespace tavik {

namespace {

// Serves twice in SolvedFitTest: as the number of levels solved beforehand and as the number its
// walk must have counted at the end.
constexpr int LEVELS = 147;

/// Where the part can be seen, inside whatever clips it.
QRectF shownRect(Element& part) {
    // Stays a null rectangle for a part that is no label, button or picture, so such a part has no
    // height and is never reported. Labels and pictures are measured by their content, so empty
    // margins do not count.
    QRectF shown;
    if (const auto* label = qobject_cast<Label*>(&part))
        shown = label->mapRectToScene(label->textRect());
    else if (qobject_cast<Button*>(&part))
        shown = part.mapRectToScene(part.boundingRect());
    else if (const auto* picture = qobject_cast<Picture*>(&part))
        shown = picture->mapRectToScene(picture->contentRect());
    // Begins at the parent, so a part's own clipping flag is not applied. A label from y 700 to
    // 720 in a clipping area that ends at 710 comes out as 700 to 710, and one wholly outside
    // comes out empty.
    for (const QGraphicsItem* clip = part.parentItem(); clip; clip = clip->parentItem()) {
        if (clip->flags() & QGraphicsItem::ItemClipsChildrenToShape)
            shown &= clip->mapRectToScene(clip->boundingRect());
    }
    return shown;
}

/// The texts, buttons and pictures of the gameplay screen that reach into its solved footer, whose crest
/// is its top edge. Less than a pixel is rounding.
QStringList partsOverSolvedFooter(const Game& game) {
    const Element& screen = *game.stage.navigator().activeView();
    const auto& footer = game.part<SolvedFooter>("GamePlayFooter");
    // The top edge is lowered by half a pixel: with a crest at 640, a text that ends at 640.3 does
    // not touch the rectangle, which starts at 640.5.
    const QRectF crest = footer.mapRectToScene(footer.boundingRect()).adjusted(0, 0.5, 0, 0);
    QStringList names;
    for (Element* part : Game::visibleParts(*game.stage.navigator().activeView())) {
        // Exempt only as direct children of the screen; a part with such a name deeper in the tree
        // is still reported.
        const bool isBackdrop = part->parentItem() == &screen &&
                                (part->objectName() == "bkg" || part->objectName().startsWith("sprBlur"));
        if (part == &footer || footer.isAncestorOf(part) || isBackdrop)
            continue;
        // Names and texts are collected rather than a flag, so that a failed comparison with the
        // empty list prints the offending parts. Trimming drops the space left by a part without
        // text.
        if (const QRectF shown = shownRect(*part); shown.height() > 1 && shown.intersects(crest))
            names.append((part->objectName() + u' ' + StagePlayer::textOf(*part)).trimmed());
    }
    return names;
}

// An array compares its numbers exactly, where QRectF's own equality is fuzzy, and a failure
// prints the four edges one by one.
std::array<qreal, 4> edgesOf(const QRectF& rect) {
    return {rect.left(), rect.top(), rect.right(), rect.bottom()};
}

// Gives the full bounds without regard to clipping, unlike shownRect(), so parts scrolled out of
// sight can still be compared.
QRectF sceneRect(const Game& game, const QString& name) {
    const Element& part = game.part(name);
    return part.mapRectToScene(part.boundingRect());
}

/// The flag keeps its square of the layout, and the answer and the description stand at the top of the area
/// between the flag and the crest, which scrolls them, and which the blur strips edge. Scrolled to its end,
/// the last line of the description and the whole reference icon stand above the crest and its strip.
void expectBetweenFlagAndFooter(const Game& game, const QRectF& square) {
    // Needs a solved level on show, scrolled to its top, and a square taken from the flag's
    // geometry() on an unsolved level at the same window shape.
    auto& area = game.part<Scroller>("descriptionAnswerBoxScroller");
    auto& flag = game.part<Picture>("tavik");
    const auto flagBottom = [&] { return flag.mapRectToScene(flag.contentRect()).bottom(); };
    const QRectF window = area.mapRectToScene(area.boundingRect());
    const qreal crest = game.part("GamePlayFooter").y();
    EXPECT_EQ(edgesOf(flag.geometry()), edgesOf(square)) << "the flag is where an unsolved level has it";
    EXPECT_GE(window.top(), flagBottom() - 0.5) << "nothing scrolls over the flag";
    EXPECT_NEAR(window.bottom(), crest, 0.5);
    // value(0) yields null when there is no such part, so a missing strip fails the expectation
    // below and the remaining checks still run.
    const Element* upperStrip = game.all("sprBlurUp").value(0);
    const Element* lowerStrip = game.all("sprBlurDown").value(0);
    EXPECT_TRUE(upperStrip && lowerStrip) << "a solved level shows both blur strips";
    if (upperStrip) {
        EXPECT_EQ(upperStrip->y(), window.top());
    }
    if (lowerStrip) {
        EXPECT_NEAR(lowerStrip->geometry().bottom(), crest, 0.5);
    }
    // Top of the lower strip, or the crest itself if the strip is missing. The reference icon has
    // to end above this line, not merely above the crest.
    const qreal unfaded = lowerStrip ? lowerStrip->y() : crest;

    // Measured before any scrolling, since the answer box moves with the area. In an area 450 wide
    // the gap may be at most 22.5.
    const qreal gap = game.part("answerBox").scenePos().y() - flagBottom();
    EXPECT_GT(gap, 0) << "the answer is clear of the flag";
    EXPECT_LE(gap, 0.05 * game.stage.area().width()) << "and at the top, a strip's height under it";
    // The end position comes last on purpose: the checks on the icon and the last line after this
    // loop rely on the area still being scrolled there.
    for (const qreal position : {0.0, area.maxScrollPosition()}) {
        area.scrollTo(position);
        EXPECT_EQ(partsOverSolvedFooter(game), QStringList());
        EXPECT_EQ(edgesOf(flag.geometry()), edgesOf(square)) << "the flag stays when the column scrolls";
        EXPECT_GE(sceneRect(game, "levelDescriptionSpan").top(), sceneRect(game, "answerBox").bottom());
    }
    auto& icon = game.part("wikiImage");
    const QRectF whole = icon.mapRectToScene(icon.boundingRect());
    // The two are equal only if no clipping ancestor cuts anything off the icon.
    EXPECT_EQ(shownRect(icon), whole);
    EXPECT_LE(whole.bottom(), unfaded + 0.5);
    const auto& description = game.part<Label>("levelDescriptionSpan");
    const qreal lastBaseline = description.mapRectToScene(description.textRect()).bottom();
    EXPECT_LE(lastBaseline, whole.top() + 0.5) << "the last line over the icon";
    // The bottom of the text less one font size is roughly the top of its last line: a bottom at
    // 600 with size 20 gives 580, which must not lie above the window.
    EXPECT_GE(lastBaseline - description.style().fontSize, window.top()) << "and within the window";
    area.scrollTo(0);
}

void saveScreenshot(const Game& game, const QString& language, const QString& scene) {
    // Does nothing when the variable is unset or empty. German on a stage 450 wide gives
    // "de-450-home.png" for the scene "home"; only the width tells the shapes apart, so two shapes
    // of equal width would overwrite each other's pictures.
    if (const QString directory = qEnvironmentVariable("TAVIK_SCREENSHOTS"); !directory.isEmpty())
        game.stage.grab().save(
            QString("%1/%2-%3-%4.png").arg(directory, language).arg(game.stage.width()).arg(scene));
}

/// With TAVIK_SCREENSHOTS naming a directory, everything that is checked is also saved there.
class TextFitTest : public GameFixture, public testing::WithParamInterface<std::tuple<std::string, QSize>> {
protected:
    QSize shape() const { return std::get<QSize>(GetParam()); }

    /// Checks the texts of the newest toast, and those of the top pop-up or else of the screen.
    void check(const QString& scene) {
        SCOPED_TRACE(scene.toStdString());
        if (game->sees("toast"))
            checkTexts(*game->all("toast").last());
        // With a pop-up open, the screen beneath is left out, because its texts may well lie under
        // those of the pop-up. The toast is a layer of its own for the same reason.
        PopUp* popUp = game->stage.topPopUp();
        checkTexts(popUp ? static_cast<Element&>(*popUp) : game->stage.navigator());
        saveScreenshot(*game, runtime.deviceLanguage, scene);
    }

    void checkTexts(Element& layer) const {
        // Labels are compared only with others under the same key, the scroller found around them.
        std::map<const Scroller*, QList<QRectF>> taken; // What scrolls may pass under what does not.
        for (Element* part : game->visibleParts(layer)) {
            const auto* label = qobject_cast<Label*>(part);
            if (!label)
                continue;
            if (label->text().isEmpty())
                EXPECT_EQ(label->objectName(), "labelDisplay") << "only a button may go without a text";
            else
                checkLabel(*label, taken[Scroller::around(part)]);
        }
        // An entry appears only for a label with text, so a layer where none was found fails here
        // instead of passing unchecked.
        EXPECT_FALSE(taken.empty());
    }

    // Each label is held against those already in the list and then joins it, so every pair within
    // a group is compared once. Letters count, not label bounds: paddings may overlap, and
    // rectangles that merely touch do not intersect.
    void checkLabel(const Label& label, QList<QRectF>& taken) const {
        const QRectF letters = label.mapRectToScene(label.textRect());
        EXPECT_TRUE(label.fits()) << label.text();
        EXPECT_TRUE(letters.left() >= 0 && letters.right() <= game->stage.area().width()) << label.text();
        EXPECT_TRUE(std::ranges::none_of(taken, [&](const QRectF& other) {
            return other.intersects(letters);
        })) << label.text();
        taken.append(letters);
    }

    QRectF letters(const QString& name) const {
        const auto& label = game->part<Label>(name);
        return label.mapRectToScene(label.textRect());
    }

    void visit(const QString& part, const QString& scene) {
        game->tap(part);
        answerAll();
        check(scene);
    }

    // Taps the way out after the check, so that the next step can start from the screen this one
    // started from.
    void peek(const QString& part, const QString& scene, const QString& wayOut) {
        visit(part, scene);
        game->tap(wayOut);
    }

    void sweepMenus();
    void sweepGameplay();
    void sweepSolved();

    // Set in sweepGameplay() and read in sweepSolved().
    QRectF flagSquare; // Where the flag stands while the level is unsolved.
};

void TextFitTest::sweepMenus() {
    check("home");
    // The first step back on the home screen brings up the "exit" scene, and the second leaves it
    // again.
    game->back();
    check("exit");
    game->back();
    peek("btnLeaderboard", "leaderboard", "closeButton");
    peek("btnStatistics", "statistics", "backButton");

    visit("btnSettings", "settings");
    peek("localeDropDownList", "languages", "backButton");
    game->tap("soundOnButton");
    visit("vibrationOnButton", "settings-off");
    peek("resetButton", "reset", "hintBoxCancelButton");
    game->back();

    visit("getHintsButton", "free-hints");
    // checkLabel() would accept two texts that just touch, so this pair gets a stricter rule: in
    // an area 450 wide, at least 9 between them.
    EXPECT_GE(letters("TapjoyDesc").left() - letters("TapjoyTitle").right(),
              0.02 * game->stage.area().width())
        << "the heading runs into its caption";
    visit("TapjoyBtn", "offer");
    peek("visitButton", "offer-taken", "closeButton");
    game->wait(1);
    check("earned");
    game->back();

    // No tap leads to the "rate" scene. The clock moves on three days, and the game then loses and
    // regains focus three times.
    runtime.clock = runtime.clock.addDays(3);
    for (const bool focused : {false, true, false, true, false, true})
        game->setFocused(focused);
    check("rate");
    game->tap("neverButton");
}

void TextFitTest::sweepGameplay() {
    visit("playButton", "packs");
    visit("row", "grid");
    game->tap("row", 14);
    game->awaitEntryAnimation();
    // Taken once the entry animation is over, so that it is the flag's resting place, and before
    // the word is completed.
    flagSquare = game->part("tavik").geometry();
    game->type("SWI");
    visit("tavikSummary", "level");
    for (const char* hint :
         {"completeAnswerHintButton", "showLetterButton", "removeLetterButton", "sentenceClueOneButton"})
        peek(hint, hint, "hintBoxCancelButton");
    peek("tavik", "enlarged", "closeButton");
    visit("socialHelpButton", "ask");
    peek("socialHelpTwitterButton", "copied", "cancelButton");
    game->buyHint("showLetterButton");
    check("placeholders");
    game->tap("placeholder", 7);
    game->tap("sentenceClueOneButton");
    peek("hintBoxOKButton", "clue", "popUp");
    // Has to follow the steps above that spend hints. With none left, the button that opened its
    // hint box before now leads to the "no-hints" scene.
    game->bus.memory().updateHintsCount(0);
    peek("showLetterButton", "no-hints", "hintFinishedBoxCancelButton");

    for (const char* key :
         {"gameplayScreen.newHint", "gameplayScreen.wrongAnswer", "gameplayScreen.almostGoodToast",
          "gameplayScreen.non-matching_removed", "iapScreen.onlineToast"}) {
        // Shown directly, without playing up to the situation that calls for each message. The
        // longer wait after the check gives a toast time to go before the next one comes.
        Toast::showOver(game->stage.navigator(), localised(key));
        game->wait(1);
        check(key);
        game->wait(3);
    }
}

void TextFitTest::sweepSolved() {
    // SWI from sweepGameplay(), the one letter bought there and these seven make up the eleven of
    // SWITZERLAND, so the last one typed solves the level.
    game->type("TZERLAN");
    check("level-up");
    game->tap("btnContinue");
    game->wait(4);
    check("solved");
    expectBetweenFlagAndFooter(*game, flagSquare); // As below.
    // Runs through all pairs of 0 to 3 and 1 to 4; word 6, for example, gives 2 and 2. The length
    // is checked too, because a blank label would fit anywhere.
    for (int word = 0; word < 16; ++word) {
        game->part<SolvedFooter>("GamePlayFooter").setCongratsText(word % 4, word / 4 + 1);
        EXPECT_GT(game->text("congratsLabel").size(), 2);
        EXPECT_TRUE(game->part<Label>("congratsLabel").fits()) << game->text("congratsLabel");
    }
}

TEST_P(TextFitTest, EveryScreenAndDialog) {
    runtime.deviceLanguage = QString::fromStdString(std::get<std::string>(GetParam()));
    // Language and progress have to be in place before start(). The level solved in sweepSolved()
    // is the one still needed, which is why "level-up" comes before "solved" there.
    prepareProgress(runtime, [](const BusPlayer& player) { // One short of opening a pack.
        for (const int index : {0, 1, 2, 4, 5, 7, 10, 12, 13})
            player.solve(0, index);
        player.memory().updateHintsCount(1250);
    });
    start(shape());
    sweepMenus();
    sweepGameplay();
    sweepSolved();
}

/// 3:4, 3:5, 9:16, 9:19.5 and 9:21 in points; each has a width of its own.
constexpr QSize SHAPES[] = {WIDE, TALL, {450, 800}, {432, 936}, {360, 840}};

// Seven languages on five shapes make 35 runs, with names such as "de_450x800".
INSTANTIATE_TEST_SUITE_P(, TextFitTest,
                         testing::Combine(testing::Values("en", "de", "fr", "pl", "es", "sv", "it"),
                                          testing::ValuesIn(SHAPES)),
                         [](const auto& run) {
                             const QSize shape = std::get<1>(run.param);
                             return std::get<0>(run.param) + '_' + std::to_string(shape.width()) + 'x' +
                                    std::to_string(shape.height());
                         });

/// On every shape, each level opened solved shows the answer, the clues and the reference icon between the
/// flag, where an unsolved level has it, and the solved footer. The descriptions are the same in every
/// language.
class SolvedFitTest : public GameFixture, public testing::WithParamInterface<QSize> {};

TEST_P(SolvedFitTest, EveryLevelStandsClearOfTheSolvedFooter) {
    // This first run serves only to measure the flag on an unsolved level. Its storage is then
    // wiped, so that the solved progress is written to a clean state before the second start.
    start(GetParam());
    game->openLevel(0, 0);
    const QRectF square = game->part("tavik").geometry(); // Where it stands on a level unsolved.
    quit();
    runtime.storage.removeRecursively();
    prepareProgress(runtime, [](const BusPlayer& player) { player.solveUpTo(LEVELS); });
    start(GetParam());
    game->tap("playButton");
    int levels = 0;
    for (int pack = 0; pack < LevelData::PACK_COUNT; ++pack) {
        game->tap("startButton", pack);
        // Enters a pack by its first row and goes on by the next button, until a level shows none
        // and value(0) gives null.
        for (Element* wayIn = &game->part("row"); wayIn; wayIn = game->all("nextButton").value(0)) {
            game->tap(*wayIn);
            ++levels;
            const QString answer = game->bus.level().solution;
            SCOPED_TRACE(answer.toStdString());
            game->awaitEntryAnimation();
            // Saved before the checks, which scroll the description.
            saveScreenshot(*game, runtime.deviceLanguage, "solved-" + answer);

            expectBetweenFlagAndFooter(*game, square);
        }
        game->back();
        game->back();
    }
    // Guards the walk itself: a next button missing too early would end a pack's loop quietly and
    // leave levels unchecked.
    EXPECT_EQ(levels, LEVELS);
}

INSTANTIATE_TEST_SUITE_P(, SolvedFitTest, testing::ValuesIn(SHAPES), [](const auto& run) {
    return std::to_string(run.param.width()) + "x" + std::to_string(run.param.height());
});

using ClueFitTest = GameFixture;

TEST_F(ClueFitTest, EveryClueFitsItsBoxInLettersThatTheFontsHave) {
    for (const QSize shape : SHAPES) {
        start(shape);
        const QFontMetrics handwriting(Typefaces::font("SegoePrintRegular"));
        const QFontMetrics print(Typefaces::font("Helvetica"));
        // Read straight from the level data, so clues are reached without playing or unlocking
        // their levels.
        const LevelPacksModel packs{InputXmlParser()};
        for (const LevelRecord& level : packs.levels()) {
            auto& box = createPopUp<SentenceClueBox>(level.clueOne);
            box.open();
            EXPECT_TRUE(game->part<Label>("SentenceClueBoxLabel").fits()) << level.answer;
            // Closed before the next box is made, so that the lookup by name is not left with
            // several open boxes to choose from.
            box.close();
            // Both clues are tested for missing glyphs, in both fonts, though only the first is
            // laid out in the box.
            for (const QChar letter : level.clueOne + level.clueTwo)
                EXPECT_TRUE(handwriting.inFont(letter) && print.inFont(letter)) << level.answer;
        }
    }
}

} // namespace

} // namespace tavik
