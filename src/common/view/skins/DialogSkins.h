/*
 * Holds the looks of the dialogs as compile-time constants: text styles, background cards and
 * buttons. Small constexpr functions fix the measures for a family of buttons or cards, and the
 * constants below them choose only the pictures. A change in such a function therefore reaches
 * each dialog that uses it, while a change to a set of faces reaches each button that shares it.
 * Being inline, each constant is one object across all the sources that include it.
 */
#pragma once

#include "common/view/art/Palette.h"
#include "common/view/builders/LayoutFactory.h"
#include "common/view/skins/Skin.h"

namespace tavik {

// Message and detail texts wrap, as their length varies with the content and language; the button
// style does not.
inline constexpr LabelStyle DialogMessageStyle =
    LabelStyle{StyleValues::HERO_FONT, ofWidth(0.058), art::INK}.wrapping();
inline constexpr LabelStyle DialogDetailStyle =
    LabelStyle{StyleValues::HELVETICA_FONT, ofWidth(0.046), art::SLATE}.wrapping();
inline constexpr LabelStyle DialogButtonStyle{StyleValues::HERO_FONT, ofWidth(0.054),
                                              StyleValues::WHITE_COLOR};

// The keys are positional, in the order up, over, down; a swapped pair would compile and show the
// wrong picture for a state.
inline constexpr StateButtonSkin::Faces GoAheadFaces{"IMG_BTN_OKUP", "IMG_BTN_OKOVER", "IMG_BTN_OKDOWN"};
inline constexpr StateButtonSkin::Faces CancelFaces{"IMG_BTN_CNLUP", "IMG_BTN_CNLOVER", "IMG_BTN_CNLDOWN"};
// Used to confirm a reset or an exit, so that these differ in look from the go-ahead button of a
// hint.
inline constexpr StateButtonSkin::Faces WarningFaces{"IMG_BTN_CNL2UP", "IMG_BTN_CNL2OVER",
                                                     "IMG_BTN_CNL2DOWN"};

// The three confirmations: hint, reset and exit

constexpr BackgroundSkin confirmationCard(const char* picture) {
    // The card size is shared by the hint, reset and exit dialogs; only the picture varies.
    return {ofWidth(0.86375, 0.86328), ofWidth(0.5275, 0.527343), picture};
}

constexpr StateButtonSkin confirmationButton(StateButtonSkin::Faces faces) {
    // This size also serves the purchase dialog and the enlarged picture's close button, so check
    // those too before changing it.
    return {ofWidth(0.35625, 0.35677), ofWidth(0.1225, 0.1224), faces, DialogButtonStyle};
}

inline constexpr auto HintDialogBoxSkin = confirmationCard("IMG_BKG_DGBOX");
inline constexpr auto HintOkButtonSkin = confirmationButton(GoAheadFaces);
inline constexpr auto HintCancelButtonSkin = confirmationButton(CancelFaces);

// Shares its background picture with the hint dialog, so replacing that picture alters both.
inline constexpr auto ResetDialogBoxSkin = confirmationCard("IMG_BKG_DGBOX");
inline constexpr auto ConfirmResetButtonSkin = confirmationButton(WarningFaces);
inline constexpr auto CancelResetButtonSkin = confirmationButton(CancelFaces);

// The exit dialog has a picture of its own, in the same size as the other two.
inline constexpr auto ExitConfirmDialogBoxSkin = confirmationCard("IMG_BKG_DIALOGUE_EXIT");
inline constexpr auto ExitOkButtonSkin = confirmationButton(WarningFaces);
inline constexpr auto ExitCancelButtonSkin = confirmationButton(CancelFaces);

// Not enough hints

inline constexpr BackgroundSkin HintsFinishedDialogBoxSkin{ofWidth(1), ofWidth(1), "IMG_BKG_DIALOGUE_BOX3"};
inline constexpr auto IAPHintOkButtonSkin = confirmationButton(GoAheadFaces);
inline constexpr auto IAPHintCancelButtonSkin = confirmationButton(CancelFaces);

// Ask a friend

constexpr StateButtonSkin socialHelpButton(StateButtonSkin::Faces faces) {
    // Narrower than the confirmation buttons, 0.24375 against 0.35625, with a smaller and bold
    // label: three of them together take 0.73125, within the card's 0.9125.
    return {ofWidth(0.24375, 0.2435), ofWidth(0.1475, 0.1484), faces,
            LabelStyle{StyleValues::HERO_FONT, ofWidth(0.042), StyleValues::WHITE_COLOR,
                       StyleValues::FONT_BOLD_WEIGHT}};
}

inline constexpr BackgroundSkin SocialHelpDialogBoxSkin{ofWidth(0.9125, 0.9127), ofWidth(0.44),
                                                        "IMG_BKG_DIALOG_BOX2"};
// Both networks use the same faces, so only the label given by the dialog can tell the buttons
// apart.
inline constexpr auto SocialHelpFbButtonskin = socialHelpButton(GoAheadFaces);
inline constexpr auto SocialHelpTwitterButtonSkin = socialHelpButton(GoAheadFaces);
inline constexpr auto SocialHelpCancelButtonSkin = socialHelpButton(CancelFaces);

// The clue, the enlarged picture and the full-screen dialog

inline constexpr BackgroundSkin SentenceClueBoxSkin{ofWidth(0.69375, 0.694), ofWidth(0.653125, 0.6549),
                                                    "IMG_BKG_CLUE"};
// Closing reuses the cancel faces and the confirmation size.
inline constexpr auto FocussedImageCloseButtonSkin = confirmationButton(CancelFaces);

// Takes its measures and font size from LayoutFactory, unlike the other buttons here, which state
// their own fractions.
inline constexpr ImageButtonSkin FullScreenDialogButtonSkin{
    .width = LayoutFactory::fullScreenDLGButtonWidth,
    .height = LayoutFactory::fullScreenDLGButtonHeight,
    .upFace = "BTN_BUY_PACK_UP",
    .otherFace = "BTN_BUY_PACK_DOWN",
    .label = LabelStyle{StyleValues::HERO_FONT, LayoutFactory::fullScreenDLGButtonFontSize,
                        StyleValues::WHITE_COLOR},
};

// The sheets of the on-device services

constexpr ImageButtonSkin sheetButton(const char* upFace, const char* otherFace) {
    // Width and height are both fractions of the same length, which keeps the shape at about 5.7
    // to 1. An image button has just two faces, where a state button has three.
    return {ofWidth(0.66), ofWidth(0.115), upFace, otherFace, DialogButtonStyle};
}

// The three sheet buttons share size and label style and differ only in their pictures, which set
// apart the main, second and cancel choices.
inline constexpr auto SheetMainButtonSkin = sheetButton("IMG_BTN_OK_TYPE02_UP", "IMG_BTN_OK_TYPE02_DOWN");
inline constexpr auto SheetSecondButtonSkin = sheetButton("IMG_BTN_T1_SZ1_UP", "IMG_BTN_T1_SZ1_DOWN");
inline constexpr auto SheetCancelButtonSkin =
    sheetButton("IMG_BTN_CANCEL_TYPE03_UP", "IMG_BTN_CANCEL_TYPE03_DOWN");

} // namespace tavik
