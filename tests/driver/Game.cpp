/*
 * Plays the running application through its screens, by tapping named elements and reading what
 * they show. Answers are typed on the letter tiles, while the solutions come from the level model
 * over the bus. The methods start from particular screens and leave the game on others, so their
 * order matters. prepareProgress() instead plays over the bus alone, in a context of its own,
 * before any screen is needed.
 */
#include "driver/Game.h"

#include "LevelData.h"
#include "common/utilities/InputXmlParser.h"
#include "platform/ui/controls/Button.h"

namespace tavik {

// StagePlayer takes the application's stage, so the application has to exist first.
Game::Game(Runtime& runtime, QSize windowSize, const Tavik::ServicesFactory& makeServices,
           PacksReadAhead packs)
    : RunningApplication{{}, {runtime, windowSize, makeServices, std::move(packs)}},
      StagePlayer(application.stage(), animationClock) {}

void Game::openLevel(int packIndex, int index) const {
    tap("playButton");
    tap("row", packIndex);
    tap("row", index);
    awaitEntryAnimation();
}

Element& Game::tileWith(QChar letter) const {
    for (Element* tile : all("letterTile")) {
        if (textOf(*tile) == letter)
            return *tile;
    }
    // Reached only when no tile matches; the letters on show go into the error.
    QString shown;
    for (Element* tile : all("letterTile"))
        shown += textOf(*tile);
    const QString why = shown.isEmpty()
                            ? QStringLiteral("no tile is shown: the level may be solved, or no level open")
                            : "the tiles shown are " + shown + ", so that letter may be used up";
    throw std::runtime_error("The keypad has no " + QString(letter).toStdString() + ": " + why.toStdString());
}

void Game::type(const QString& letters) const {
    for (const QChar letter : letters) {
        if (letter != u' ')
            tap(tileWith(letter));
    }
}

// Starts where the play button shows. Each pack is entered by its first row and then followed from
// one next button to another.
void Game::solveEveryLevel(const std::function<void()>& afterEachAnswer) const {
    tap("playButton");
    for (int pack = 0; pack < LevelData::PACK_COUNT; ++pack) {
        tap("startButton", pack);
        // Without a next button, value(0) gives null, which ends the pack.
        for (Element* wayIn = &part("row"); wayIn; wayIn = all("nextButton").value(0)) {
            tap(*wayIn);
            type(bus.level().solution);
            wait(0.75);
            // Runs before the continue button is tapped, so the callback sees the screen as the
            // answer left it.
            if (afterEachAnswer)
                afterEachAnswer();
            if (sees("btnContinue"))
                tap("btnContinue");
        }
        // One step back for the level and one for the pack, so that the next start button can be
        // tapped.
        back();
        back();
    }
    back();
}

void Game::buyHint(const QString& button) const {
    tap(button);
    tap("hintBoxOKButton");
}

void Game::chooseLanguage(int row) const {
    tap("localeDropDownList");
    tap("localeItem", row);
}

// An empty box reads as an underscore, a hidden one as a space, and anything that is not a button
// as `>`. Boxes A and B with a break after them, then C and an empty box in the second row, give
// `AB>/C_`. A row without elements adds no slash.
QString Game::answerRows() const {
    QStringList rows;
    for (const char* name : {"answerSpaceFirstRow", "answerSpaceSecondRow"}) {
        QString row;
        for (Element* element : part(name).elements()) {
            if (const auto* box = qobject_cast<Button*>(element))
                row += box->isVisible() ? box->label().leftJustified(1, u'_') : " ";
            else
                row += u'>';
        }
        if (!row.isEmpty())
            rows.append(row);
    }
    return rows.join(u'/');
}

// The name only decides whether a summary must be tapped open first; the number is read from
// `itemValue`.
QString Game::counter(const QString& name) const {
    if (!sees(name))
        tap(sees("hintSummary") ? "hintSummary" : "tavikSummary");
    return text("itemValue");
}

// The static is set on the first call, so all later callers share one reading of the packs.
const PacksReadAhead& packsReadOnce() {
    static const PacksReadAhead packs = LevelPacksModel::readAhead(std::make_shared<InputXmlParser>());
    return packs;
}

// The context ends with this call, so only what `play` leaves in the runtime or beyond it can
// reach a game started afterwards. The services are declared first because the context must not
// outlive them.
void prepareProgress(Runtime& runtime, const std::function<void(const BusPlayer&)>& play) {
    OutsideServices none;
    TavikContext context(runtime, none);
    context.startup();
    play(BusPlayer(context));
}

} // namespace tavik
