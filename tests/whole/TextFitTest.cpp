#include "common/model/LevelPacksModel.h"
#include "common/utilities/InputXmlParser.h"
#include "common/utilities/StringLocaliserUtility.h"
#include "common/view/components/Toast.h"
#include "common/view/components/dialogs/SentenceClueBox.h"
#include "common/view/components/gameplay/SolvedFooter.h"
#include "fixtures/GameFixture.h"
#include "platform/ui/controls/Label.h"

namespace tavik {

namespace {

/// With TAVIK_SCREENSHOTS naming a directory, everything that is checked is also saved there.
class TextFitTest : public GameFixture, public testing::WithParamInterface<std::tuple<std::string, QSize>> {
protected:
    QSize shape() const { return std::get<QSize>(GetParam()); }

    /// Checks the texts of the top pop-up or toast, or else of the screen.
    void check(const QString& scene) {
        SCOPED_TRACE(scene.toStdString());
        Element* layer = game->sees("toast") ? game->all("toast").last() : game->stage.topPopUp();
        std::map<const Scroller*, QList<QRectF>> taken; // What scrolls may pass under what does not.
        for (Element* part : game->visibleParts(layer ? *layer : game->stage.navigator())) {
            const auto* label = qobject_cast<Label*>(part);
            if (!label)
                continue;
            if (label->text().isEmpty())
                EXPECT_EQ(label->objectName(), "labelDisplay") << "only a button may go without a text";
            else
                checkLabel(*label, taken[Scroller::around(part)]);
        }
        EXPECT_FALSE(taken.empty());
        if (const QString directory = qEnvironmentVariable("TAVIK_SCREENSHOTS"); !directory.isEmpty())
            game->stage.grab().save(QString("%1/%2-%3-%4.png")
                                        .arg(directory, runtime.deviceLanguage)
                                        .arg(shape().width())
                                        .arg(scene));
    }

    void checkLabel(const Label& label, QList<QRectF>& taken) const {
        const QRectF letters = label.mapRectToScene(label.textRect());
        EXPECT_TRUE(label.fits()) << label.text();
        EXPECT_TRUE(letters.left() >= 0 && letters.right() <= game->stage.area().width()) << label.text();
        EXPECT_TRUE(std::ranges::none_of(taken, [&](const QRectF& other) {
            return other.intersects(letters);
        })) << label.text();
        taken.append(letters);
    }

    void visit(const QString& part, const QString& scene) {
        game->tap(part);
        answerAll();
        check(scene);
    }

    void peek(const QString& part, const QString& scene, const QString& wayOut) {
        visit(part, scene);
        game->tap(wayOut);
    }

    void sweepMenus();
    void sweepGameplay();
    void sweepSolved();
};

void TextFitTest::sweepMenus() {
    check("home");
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
    visit("TapjoyBtn", "offer");
    peek("visitButton", "offer-taken", "closeButton");
    game->wait(1);
    check("earned");
    game->back();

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
    game->bus.memory().updateHintsCount(0);
    peek("showLetterButton", "no-hints", "hintFinishedBoxCancelButton");

    for (const char* key :
         {"gameplayScreen.newHint", "gameplayScreen.wrongAnswer", "gameplayScreen.almostGoodToast",
          "gameplayScreen.non-matching_removed", "iapScreen.onlineToast"}) {
        Toast::showOver(game->stage.navigator(), localised(key));
        game->wait(1);
        check(key);
        game->wait(3);
    }
}

void TextFitTest::sweepSolved() {
    game->type("TZERLAN");
    check("level-up");
    game->tap("btnContinue");
    game->wait(4);
    check("solved");
    for (int word = 0; word < 16; ++word) {
        game->part<SolvedFooter>("GamePlayFooter").setCongratsText(word % 4, word / 4 + 1);
        EXPECT_GT(game->text("congratsLabel").size(), 2);
        EXPECT_TRUE(game->part<Label>("congratsLabel").fits()) << game->text("congratsLabel");
    }
}

TEST_P(TextFitTest, EveryScreenAndDialog) {
    runtime.deviceLanguage = QString::fromStdString(std::get<std::string>(GetParam()));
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

INSTANTIATE_TEST_SUITE_P(, TextFitTest,
                         testing::Combine(testing::Values("en", "de", "fr", "pl", "es", "sv", "it"),
                                          testing::ValuesIn(SHAPES)),
                         [](const auto& run) {
                             const QSize shape = std::get<1>(run.param);
                             return std::get<0>(run.param) + '_' + std::to_string(shape.width()) + 'x' +
                                    std::to_string(shape.height());
                         });

using ClueFitTest = GameFixture;

TEST_F(ClueFitTest, EveryClueFitsItsBoxInLettersThatTheFontsHave) {
    for (const QSize shape : SHAPES) {
        start(shape);
        const QFontMetrics handwriting(Typefaces::font("SegoePrintRegular"));
        const QFontMetrics print(Typefaces::font("Helvetica"));
        const LevelPacksModel packs{InputXmlParser()};
        for (const LevelRecord& level : packs.levels()) {
            auto& box = createPopUp<SentenceClueBox>(level.clueOne);
            box.open();
            EXPECT_TRUE(game->part<Label>("SentenceClueBoxLabel").fits()) << level.answer;
            box.close();
            for (const QChar letter : level.clueOne + level.clueTwo)
                EXPECT_TRUE(handwriting.inFont(letter) && print.inFont(letter)) << level.answer;
        }
    }
}

} // namespace

} // namespace tavik
