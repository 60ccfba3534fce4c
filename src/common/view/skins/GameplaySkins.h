/*
 * Fixes at compile time the size, pictures and label of the controls around answering a level: the
 * letter boxes, the hint buttons, and the footer with its previous and next buttons. A skin names
 * its pictures by string, and the strings are looked up only when the skin turns into a ButtonLook
 * or its drawing is asked for, so the compiler does not notice a misspelt one. Buttons that share
 * a size come from a small constexpr helper and differ only in their faces.
 */
#pragma once

#include "common/view/art/Palette.h"
#include "common/view/skins/DialogSkins.h"
#include "common/view/skins/Skin.h"

namespace tavik {

// Answer and keypad

inline constexpr StateButtonSkin AnswerBoxSkin{
    .width = ofWidth(0.09125, 0.091145),
    .height = ofWidth(0.09125, 0.091145),
    .faces = {"IMG_BKG_PH", "IMG_BKG_PH", "IMG_BKG_PH"},
    .label =
        LabelStyle{"MyriadProBold", ofWidth(0.062), StyleValues::WHITE_COLOR, StyleValues::FONT_BOLD_WEIGHT},
};
inline constexpr StateButtonSkin LetterBoxSkin{
    .width = ofWidth(0.126875, 0.1263),
    .height = ofWidth(0.126875, 0.1263),
    .faces = {"IMG_BTN_LCUBEUP", "IMG_BTN_LCUBEOVER", "IMG_BTN_LCUBEDOWN"},
    .label = LabelStyle{"MyriadProSemiBold", ofWidth(0.074), art::INK, StyleValues::FONT_BOLD_WEIGHT},
};
// No label is given, so the optional stays empty and the pictures carry the whole look.
inline constexpr StateButtonSkin PlaceholderSkin{
    .width = ofWidth(0.09125, 0.09115),
    .height = ofWidth(0.09125, 0.09115),
    .faces = {"IMG_BTN_HINT_PHUP", "IMG_BTN_HINT_PHOVER", "IMG_BTN_HINT_PHDOWN"},
};
inline constexpr StateButtonSkin PlaceholderControlButtonSkin{
    .width = ofWidth(0.14875, 0.1328),
    .height = ofWidth(0.05375, 0.04817),
    .faces = CancelFaces,
    .label = LabelStyle{StyleValues::HERO_FONT, ofWidth(0.031, 0.028), StyleValues::WHITE_COLOR},
};

// Hint buttons

constexpr StateButtonSkin hintButton(StateButtonSkin::Faces faces) {
    // The values go by position: width, height, faces. Swapping the two sizes would still compile
    // and turn the button on its side. The label is left out and stays empty.
    return {ofWidth(0.148125, 0.1328), ofWidth(0.159375, 0.14323), faces};
}

inline constexpr auto AnswerHintButtonSkin =
    hintButton({"IMG_BTN_HINTUP", "IMG_BTN_HINTOVER", "IMG_BTN_HINTDOWN"});
inline constexpr auto ShowHintButtonSkin =
    hintButton({"IMG_BTN_HINT_T4UP", "IMG_BTN_HINT_T4OVER", "IMG_BTN_HINT_T4DOWN"});
inline constexpr auto RemoveLetterHintButtonSkin =
    hintButton({"IMG_BTN_HINT_T3UP", "IMG_BTN_HINT_T3OVER", "IMG_BTN_HINT_T3DOWN"});
inline constexpr auto SentenceClueOneHintButtonSkin =
    hintButton({"IMG_BTN_HINT_T1UP", "IMG_BTN_HINT_T1OVER", "IMG_BTN_HINT_T1DOWN"});
inline constexpr auto SentenceClueTwoHintButtonSkin =
    hintButton({"IMG_BTN_HINT_T2UP", "IMG_BTN_HINT_T2OVER", "IMG_BTN_HINT_T2DOWN"});
inline constexpr auto SocialHelpHintButtonSkin =
    hintButton({"IMG_BTN_ASK_UR_FRND_UP", "IMG_BTN_ASK_UR_FRND_HIT", "IMG_BTN_ASK_UR_FRND_DOWN"});

// Solved footer

constexpr StateButtonSkin neighbourButton(StateButtonSkin::Faces faces) {
    // Both neighbour buttons take their size from here, so they cannot drift apart.
    return {ofWidth(0.22), ofWidth(0.12, 0.1198), faces};
}

inline constexpr BackgroundSkin GamePlayFooterSkin{ofWidth(1), ofWidth(0.47375, 0.4297), "IMG_BKG_FOOTER"};
inline constexpr auto GamePlayPreviousButtonSkin =
    neighbourButton({"IMG_BTN_PREUP", "IMG_BTN_PREOVER", "IMG_BTN_PREDOWN"});
inline constexpr auto GamePlayNextButtonSkin =
    neighbourButton({"IMG_BTN_NEXTUP", "IMG_BTN_NEXTOVER", "IMG_BTN_NEXTDOWN"});

} // namespace tavik
