#include "driver/Game.h"

#include "platform/ui/Button.h"

#include <algorithm>

namespace tavik {

Game::Game(Runtime& runtime, QSize windowSize, const Tavik::ServicesFactory& makeServices)
    : RunningApplication{{}, {runtime, windowSize, makeServices}},
      StagePlayer(application.stage(), animationClock) {}

void Game::openLevel(int packIndex, int index) const {
    tap("playButton");
    tap("row", packIndex);
    tap("row", index);
    awaitEntryAnimation();
}

void Game::type(const QString& letters) const {
    for (const QChar letter : letters) {
        if (letter == u' ')
            continue;
        const QList<Element*> tiles = all("letterTile");
        const auto tile =
            std::ranges::find_if(tiles, [&](Element* candidate) { return textOf(*candidate) == letter; });
        if (tile == tiles.end())
            throw std::runtime_error("The keypad cannot spell " + letters.toStdString());
        tap(**tile);
    }
}

void Game::buyHint(const QString& button) const {
    tap(button);
    tap("hintBoxOKButton");
}

void Game::chooseLanguage(int row) const {
    tap("localeDropDownList");
    tap("localeItem", row);
}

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

QString Game::counter(const QString& name) const {
    if (!sees(name))
        tap(sees("hintSummary") ? "hintSummary" : "tavikSummary");
    return text("itemValue");
}

void prepareProgress(Runtime& runtime, const std::function<void(const BusPlayer&)>& play) {
    OutsideServices none;
    TavikContext context(runtime, none);
    context.startup();
    play(BusPlayer(context));
}

} // namespace tavik
