/*
 * Builds the map from image keys to drawings. The pictures with a whole key of their own come
 * first, then those numbered by pack or star count are merged in, and last each button row is
 * written out as one entry for each of its suffixes. Both merge and emplace keep an entry that is
 * already there, so if two sources made the same key, the earlier one would win without any
 * message. The proportions affect the home scene and the docking of hint buttons, never the set of
 * keys.
 */
#include "common/view/art/InterfaceArt.h"

#include "common/view/art/Buttons.h"
#include "common/view/art/Marks.h"
#include "common/view/art/Palette.h"
#include "common/view/art/Panels.h"
#include "common/view/art/Scenery.h"

#include <array>
#include <vector>

namespace tavik::art {

namespace {

using Table = std::map<QString, Drawing>;

/// The end of a button face's key, and the state that the face is drawn for.
struct Suffix {
    // Joined straight to the stem; no separator is put between them.
    const char* text;
    ButtonState state;
};

constexpr Suffix UP{"UP", ButtonState::Up};
constexpr Suffix DOWN{"DOWN", ButtonState::Down};
constexpr Suffix OVER{"OVER", ButtonState::Over};
// A second name for the Over state: a button that lists both OVER and HIT gets two keys with the
// same look.
constexpr Suffix HIT{"HIT", ButtonState::Over};

// One row for several keys. The stem carries its own trailing underscore where the key has one:
// "IMG_BTN_STATS_" gives "IMG_BTN_STATS_UP", but "IMG_BTN_PLAY" gives "IMG_BTN_PLAYUP".
struct Button {
    QString stem;
    std::vector<Suffix> suffixes;
    ButtonFaces faces;
};

/// A pack's progress is as bright as its white percentage allows.
struct PackColors {
    // Colours the track behind the progress as well as the open card.
    QColor card;
    QColor progress;
};

// The position here is the number in the keys: the first entry becomes LP0, PB_BKG0 and PB_SPR0,
// the seventh LP6 and so on. Inserting or reordering entries therefore recolours the packs that
// follow.
constexpr std::array PACKS{
    PackColors{BLUE, {0x2B, 0x98, 0xD6}},
    PackColors{TEAL, {0x14, 0xA3, 0x9E}},
    PackColors{PLUM, {0xAE, 0x66, 0xDC}},
    PackColors{CORAL, {0xF2, 0x63, 0x4A}},
    PackColors{LEAF, {0x2F, 0xA5, 0x5E}},
    PackColors{{0xB4, 0x60, 0x0A}, {0xD9, 0x79, 0x12}},
    PackColors{{0xB0, 0x2E, 0x6B}, {0xE6, 0x55, 0x99}},
};
// Counted apart from PACKS, because a locked card takes no colours: LLP0 to LLP9 exist although
// the coloured packs stop at 6.
constexpr int LOCKED_CARDS = 10;
constexpr int MOST_STARS = 4;

// The weight is the width of an outline in the icon's own colour, which thickens the thin strokes
// of the arrow.
constexpr Icon ARROW_LEFT{"arrow-left", 1.3};
constexpr Icon ARROW_RIGHT{"arrow-right", 1.3};
constexpr Icon CHART{"bar-chart-fill"};
constexpr Icon THUMB{"hand-thumbs-up-fill"};
constexpr Icon TROPHY{"trophy-fill"};

// Each row's faces are made once here and asked for a drawing later, once for each suffix. A state
// without a suffix in its row gets no key: IMG_BTN_FREE_COINS_ has only its UP picture.
std::vector<Button> buttons(Proportions proportions) {
    // Only a tall stage docks the hint buttons to its edges; on a wide one both sides float, and
    // left and right come out the same.
    const Dock left = proportions == Proportions::Tall ? Dock::Left : Dock::Floating;
    const Dock right = proportions == Proportions::Tall ? Dock::Right : Dock::Floating;
    return {
        // Getting around
        {"IMG_BTN_PLAY", {UP, DOWN, OVER}, labelButton(LEAF)},
        {"IMG_BTN_GET_HINTS_", {UP, DOWN}, labelButton(PLUM)},
        {"IMG_BTN_LEADER", {UP, DOWN}, iconButton(BLUE, TROPHY)},
        {"IMG_BTN_SETTINGS_", {UP, DOWN}, iconButton(BLUE, {"gear-fill"})},
        {"IMG_BTN_STATS_", {UP, DOWN}, iconButton(BLUE, CHART)},
        {"IMG_BTN_BACK", {UP, DOWN, OVER}, iconButton(BLUE, ARROW_LEFT)},
        {"IMG_BTN_START", {UP, DOWN, OVER}, labelButton(SUN)},
        {"IMG_BTN_PRE", {UP, DOWN, OVER}, iconButton(LEAF, ARROW_LEFT)},
        {"IMG_BTN_NEXT", {UP, DOWN, OVER}, iconButton(LEAF, ARROW_RIGHT)},
        {"IMG_BTN_FREE_COINS_", {UP}, iconButton(SUN, {"gift-fill"})},

        // Playing
        {"IMG_BTN_LCUBE", {UP, DOWN, OVER}, labelButton(WHITE)},
        {"IMG_BTN_HINT_PH", {UP, DOWN, OVER}, answerPlaceholder()},
        {"IMG_BTN_ASK_UR_FRND_", {UP, DOWN, HIT}, hintButton(BLUE, {"people-fill"}, left)},
        {"IMG_BTN_HINT_T1", {UP, DOWN, OVER, HIT}, hintButton(TEAL, {"chat-square-quote-fill"}, left)},
        {"IMG_BTN_HINT_T2", {UP, DOWN, OVER, HIT}, hintButton(TEAL, {"chat-square-text-fill"}, left)},
        {"IMG_BTN_HINT_T3", {UP, DOWN, OVER, HIT}, hintButton(CORAL, {"eraser-fill"}, right)},
        {"IMG_BTN_HINT_T4", {UP, DOWN, OVER, HIT}, hintButton(PLUM, {"search", 0.9}, right)},
        {"IMG_BTN_HINT", {UP, DOWN, OVER, HIT}, hintButton(LEAF, {"magic", 0.3}, right)},

        // Dialogs
        {"IMG_BTN_OK", {UP, DOWN, OVER}, labelButton(LEAF)},
        {"IMG_BTN_CNL", {UP, DOWN, OVER}, labelButton(SLATE)},
        {"IMG_BTN_CNL2", {UP, DOWN, OVER}, labelButton(CORAL)},
        {"IMG_BTN_OK_TYPE02_", {UP, DOWN}, labelButton(LEAF)},
        {"IMG_BTN_CANCEL_TYPE03_", {UP, DOWN}, labelButton(SLATE)},
        {"IMG_BTN_T1_SZ1_", {UP, DOWN}, labelButton(BLUE)},
        {"BTN_BUY_PACK_", {UP, DOWN}, labelButton(LEAF)},

        // Settings
        {"IMG_BTN_STATISTICS_", {UP, DOWN}, settingsRow(BLUE, CHART)},
        {"IMG_BTN_HIGH_SCORES_", {UP, DOWN}, settingsRow(BLUE, TROPHY)},
        {"IMG_BTN_LIKE_ON_FB_", {UP, DOWN}, settingsRow(BLUE, THUMB)},
        {"IMG_BTN_SOUND_ON_", {UP, DOWN}, settingsRow(PLUM, {"volume-up-fill", 0.3})},
        {"IMG_BTN_SOUND_OFF_", {UP, DOWN}, settingsRow(SLATE, {"volume-mute-fill", 0.3})},
        {"IMG_BTN_VIBRATE_ON_", {UP, DOWN}, settingsRow(PLUM, {"phone-vibrate-fill", 0.3})},
        {"IMG_BTN_VIBRATE_OFF_", {UP, DOWN}, settingsRow(SLATE, {"phone-fill"})},
        {"IMG_BTN_RATE_", {UP, DOWN}, settingsRow(TEAL, {"star-fill"})},
        {"IMG_BTN_PLAY_STORE_", {UP, DOWN}, settingsRow(TEAL, {"controller", 0.4})},
        {"IMG_BTN_RESET_", {UP, DOWN}, settingsRow(CORAL, {"arrow-counterclockwise", 1})},
        {"IMG_BTN_LANGUAGE_SELECT_", {UP, DOWN}, languageRow()},
    };
}

// Every key here is complete and gets no suffix. That is why IMG_BKG_FB asks an icon button for
// its Up face at once: it is a still picture that borrows a button's look. Keys may share a look,
// as the three toasts do, but each must appear once, since the map keeps only the first of two
// equal keys.
Table singlePictures(Proportions proportions) {
    return {
        // Backgrounds and masks
        {"IMG_BKG_MENU",
         proportions == Proportions::Tall ? homeScene(0.4788, 1.01) : homeScene(0.4493, 0.93)},
        {"IMG_BKG_GAME", wash(PAPER)},
        {"BKG_FULL_POP_UP", celebrationScene()},
        {"IMG_BKG_POPUP_MASK", wash(faded(INK, 0.62f))},
        {"IMG_BKG_POPUP_DARK_MASK", wash(faded(INK, 0.94f))},
        {"BLUR_UP", fade(PAPER, faded(PAPER, 0))},
        {"BLUR_DOWN", fade(faded(PAPER, 0), PAPER)},

        // Bars
        {"IMG_BKG_HEADER", headerBar()},
        {"IMG_BKG_HINTZ", counterTab(PLUM, {"lightbulb-fill"})},
        {"IMG_BKG_TAVIKS", counterTab(TEAL, {"flag-fill", 0.3})},
        {"IMG_BKG_FOOTER", solvedFooter()},
        {"IMG_BKG_FOOTER2", wavesFooter()},

        // Pop-ups
        {"TOAST_SMALL", toast()},
        {"TOAST_LARGE", toast()},
        {"TOAST_EXTRA_LARGE", toast()},
        {"IMG_BKG_DGBOX", dialogCard()},
        {"IMG_BKG_DIALOG_BOX2", dialogCard()},
        {"IMG_BKG_DIALOGUE_EXIT", dialogCard()},
        {"IMG_BKG_DIALOGUE_BOX3", outOfHintsCard()},
        {"IMG_BKG_CLUE", clueNote()},

        // Marks
        {"IMG_BKG_PH", answerBox()},
        {"IMG_BKG_TICKMARK", solvedTick()},
        {"IMG_BKG_FB", iconButton(BLUE, THUMB)(ButtonState::Up)},
        {"IMG_SPR_WIKI", roundBadge({"book-fill"}, WHITE, BLUE, 0.76)},
        {"ENTER_MARK", glyph({"arrow-return-left", 1}, SLATE, 0.55)},
        {"SPR_POPUP_CLOSE", roundBadge({"x-lg", 1.5}, INK, MIST, 0.66)},
        {"SPR_LEVELUP_ICON", levelUpMedal()},

        // Languages
        {"IMG_FLAG_ENGLISH", languageFlag("gb")},
        {"IMG_FLAG_GERMAN", languageFlag("de")},
        {"IMG_FLAG_FRENCH", languageFlag("fr")},
        {"IMG_FLAG_POLISH", languageFlag("pl")},
        {"IMG_FLAG_SPANISH", languageFlag("es")},
        {"IMG_FLAG_SWEDISH", languageFlag("se")},
        {"IMG_FLAG_ITALIAN", languageFlag("it")},
    };
}

// Makes the keys that end in a number. Packs count from 0, stars from 1.
Table numberedPictures() {
    Table table;
    const auto add = [&](const char* stem, int number, Drawing drawing) {
        // A number that was already added under the same stem is left as it was, and the new
        // drawing is discarded.
        table.emplace(stem + QString::number(number), std::move(drawing));
    };
    for (int pack = 0; const auto& [card, progress] : PACKS) {
        // The key counts from 0 but the card is given a number counted from 1, so LP0 is made with
        // 1 and LP6 with 7.
        add("LP", pack, openPackCard(card, pack + 1));
        add("PB_BKG", pack, progressTrack(card));
        add("PB_SPR", pack, progressFill(progress));
        ++pack;
    }
    for (int pack = 0; pack < LOCKED_CARDS; ++pack)
        add("LLP", pack, lockedPackCard());
    // The loop includes its upper bound, as a strip's number is also its count of stars:
    // IMG_SPR_STAR3 holds three amber stars, and IMG_SPR_ALPHASTAR3 the same three in steel, laid
    // out alike on a canvas of the same size.
    for (int stars = 1; stars <= MOST_STARS; ++stars) {
        add("IMG_SPR_STAR", stars, starStrip(stars, AMBER));
        add("IMG_SPR_ALPHASTAR", stars, starStrip(stars, STEEL));
    }
    return table;
}

} // namespace

std::map<QString, Drawing> interfaceDrawings(Proportions proportions) {
    Table table = singlePictures(proportions);
    table.merge(numberedPictures());
    // The list of rows is a temporary that lives until the loop ends, so the names bound to its
    // parts stay valid. For IMG_BTN_OK this adds IMG_BTN_OKUP, IMG_BTN_OKDOWN and IMG_BTN_OKOVER.
    for (const auto& [stem, suffixes, faces] : buttons(proportions))
        for (const auto& [text, state] : suffixes)
            table.emplace(stem + text, faces(state));
    return table;
}

} // namespace tavik::art
