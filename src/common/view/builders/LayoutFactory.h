/*
 * Turns the layout tables into compile-time lengths, so that a screen names a constant instead of
 * reading a table. A row passes through byWidth or byHeight, which put the figures of both tables
 * into one Metric. Rows that depend on the edition are found by name through editionRow, the
 * others by member pointer, and a few lengths are plain shares without a row. Sizes and X
 * positions go by the stage's width and Y positions by its height, apart from exceptions noted
 * below. Since everything is constexpr, there is no order of initialisation to mind.
 */
#pragma once

#include "common/view/builders/Metric.h"
#include "common/view/constants/LayoutHigh.h"
#include "common/view/constants/LayoutLow.h"
#include "vos/GameType.h"

/// The rows of the layout tables as lengths on the stage.
namespace tavik::LayoutFactory {

// The member pointer picks the same row from both tables, so a length cannot mix two rows. The
// high table's figure goes first here and in byHeight; both are plain doubles, so the compiler
// would not notice a swap.
constexpr Metric byWidth(double LayoutTable::*row) {
    return ofWidth(LayoutHigh.*row, LayoutLow.*row);
}

// For vertical positions. A box that takes its height from here would change its proportions with
// the shape of the stage, so the heights of boxes go through byWidth instead.
constexpr Metric byHeight(double LayoutTable::*row) {
    return ofHeight(LayoutHigh.*row, LayoutLow.*row);
}

/// What the edition adds to the names of the home screen's and the open pack card's rows.
constexpr std::string_view getGameTypeSuffix() {
    // Must stay usable in constant expressions, since editionRow needs it while the constants
    // below are being compiled. The views point at string literals, so they never dangle.
    return GameType::isFranchise() ? "_FRANCHISE" : "";
}

/// The edition's row of that name. The tables hold the rows of the franchise editions only, so another
/// edition would not build.
constexpr double LayoutTable::*editionRow(std::string_view base) {
    // Compares a name in parts, which spares joining base and suffix into a new string. The size
    // check makes the match exact: "PACK_POINTS_HEADER_X" has 20 characters and "_FRANCHISE" 10,
    // so just a name of 30 can fit. Without it, a base that is the beginning of a longer row name
    // would match that row as well.
    const std::string_view suffix = getGameTypeSuffix();
    for (const auto& [name, row] : EDITION_ROWS)
        if (name.size() == base.size() + suffix.size() && name.starts_with(base) && name.ends_with(suffix))
            return row;
    // Reaching a throw is not allowed in a constant expression, so a misspelt base in one of the
    // constants below is a compile error and not an exception. A call at run time would really
    // throw, so keep the use of this function to constexpr initialisers.
    throw "The layout tables have no such row";
}

// Home screen
inline constexpr Metric bkgHomeWidth = ofWidth(1);
// The one height here that is not a share of the width: the background has to fill the stage
// whatever its shape.
inline constexpr Metric bkgHomeHeight = wholeHeight;
// Width, height and label size all go by the width, so the button and its text grow together and a
// label that fits on one stage fits on a wider one using the same table.
inline constexpr Metric btnPlayWidth = byWidth(&LayoutTable::BTNPLAY_WIDTH);
inline constexpr Metric btnPlayHeight = byWidth(&LayoutTable::BTNPLAY_HEIGHT);
inline constexpr Metric btnPlayFontSize = byWidth(&LayoutTable::BTNPLAY_LABEL);
inline constexpr Metric btnBuyHintsWidth = byWidth(&LayoutTable::BTNBUYHINTS_WIDTH);
inline constexpr Metric btnBuyHintsHeight = byWidth(&LayoutTable::BTNBUYHINTS_HEIGHT);
inline constexpr Metric btnBuyHintsFontSize = byWidth(&LayoutTable::BTNBUYHINTS_LABEL);
inline constexpr Metric btnLeaderboardWidth = byWidth(&LayoutTable::BTNLEADERBOARD_WIDTH);
inline constexpr Metric btnLeaderboardHeight = byWidth(&LayoutTable::BTNLEADERBOARD_HEIGHT);
inline constexpr Metric btnSettingsWidth = byWidth(&LayoutTable::BTNSETTINGS_WIDTH);
inline constexpr Metric btnSettingsHeight = byWidth(&LayoutTable::BTNSETTINGS_HEIGHT);
inline constexpr Metric btnStatisticsWidth = byWidth(&LayoutTable::BTNSTATISTICS_WIDTH);
inline constexpr Metric btnStatisticsHeight = byWidth(&LayoutTable::BTNSTATISTICS_HEIGHT);
// The one length here with an addition on top of its table figure. As a padding it goes by the
// width although it is vertical, and so keeps its proportion to the buttons, which are measured
// the same way.
inline constexpr Metric menuHomeTPadFranchise = byWidth(editionRow("MENUHOME_TPAD")).plusPixels(0.033333333);
inline constexpr Metric btnGroupHomeVPadFranchise = byWidth(editionRow("BTNGROUP_HOME_VPAD"));
// Has a single row for all editions, so it is named directly and not looked up.
inline constexpr Metric btnGroupHomeHPad = byWidth(&LayoutTable::BTNGROUP_HOME_HPAD);

// Open pack card
inline constexpr Metric packStartBtnFontSize = ofWidth(0.058594);
inline constexpr Metric completionPercentPosConst = ofWidth(0.0046875);
// From here to the end of the card the rows are looked up by name, so the text must match the
// table's spelling without the suffix.
inline constexpr Metric packBkgWidth = byWidth(editionRow("BKG_PACK_UNLOCKED_WIDTH"));
inline constexpr Metric packBkgHeight = byWidth(editionRow("BKG_PACK_UNLOCKED_HEIGHT"));
inline constexpr Metric packPointsHeaderWidth = byWidth(editionRow("PACK_POINTS_HEADER_WIDTH"));
inline constexpr Metric packPointsHeaderHeight = byWidth(editionRow("PACK_POINTS_HEADER_HEIGHT"));
inline constexpr Metric packPointsHeaderX = byWidth(editionRow("PACK_POINTS_HEADER_X"));
// X follows the width and Y the height. On a taller stage of the same width this box therefore
// keeps its size and X, but lies lower.
inline constexpr Metric packPointsHeaderY = byHeight(editionRow("PACK_POINTS_HEADER_Y"));
inline constexpr Metric packPointsValueWidth = byWidth(editionRow("PACK_POINTS_VALUE_WIDTH"));
inline constexpr Metric packPointsValueHeight = byWidth(editionRow("PACK_POINTS_VALUE_HEIGHT"));
inline constexpr Metric packPointsValueX = byWidth(editionRow("PACK_POINTS_VALUE_X"));
inline constexpr Metric packPointsValueY = byHeight(editionRow("PACK_POINTS_VALUE_Y"));
inline constexpr Metric packTaviksHeaderWidth = byWidth(editionRow("PACK_TAVIKS_HEADER_WIDTH"));
inline constexpr Metric packTaviksHeaderHeight = byWidth(editionRow("PACK_TAVIKS_HEADER_HEIGHT"));
inline constexpr Metric packTaviksHeaderX = byWidth(editionRow("PACK_TAVIKS_HEADER_X"));
inline constexpr Metric packTaviksHeaderY = byHeight(editionRow("PACK_TAVIKS_HEADER_Y"));
inline constexpr Metric packTaviksValueWidth = byWidth(editionRow("PACK_TAVIKS_VALUE_WIDTH"));
inline constexpr Metric packTaviksValueHeight = byWidth(editionRow("PACK_TAVIKS_VALUE_HEIGHT"));
inline constexpr Metric packTaviksValueX = byWidth(editionRow("PACK_TAVIKS_VALUE_X"));
inline constexpr Metric packTaviksValueY = byHeight(editionRow("PACK_TAVIKS_VALUE_Y"));
// Both sides go by the width, so the bar keeps its proportions however tall the stage is.
inline constexpr Metric packProgressBarWidth = byWidth(editionRow("PACK_PROGRESS_BAR_WIDTH"));
inline constexpr Metric packProgressBarHeight = byWidth(editionRow("PACK_PROGRESS_BAR_HEIGHT"));
inline constexpr Metric packProgressBarX = byWidth(editionRow("PACK_PROGRESS_BAR_X"));
inline constexpr Metric packProgressBarY = byHeight(editionRow("PACK_PROGRESS_BAR_Y"));
// The label's size is packStartBtnFontSize above, which has no row. Changing the button in a table
// leaves its text as it was.
inline constexpr Metric packStartBtnWidth = byWidth(editionRow("PACK_START_BTN_WIDTH"));
inline constexpr Metric packStartBtnHeight = byWidth(editionRow("PACK_START_BTN_HEIGHT"));
inline constexpr Metric packStartBtnX = byWidth(editionRow("PACK_START_BTN_X"));
inline constexpr Metric packStartBtnY = byHeight(editionRow("PACK_START_BTN_Y"));

// Locked pack card
inline constexpr Metric lockedPackBkgWidth = byWidth(&LayoutTable::BKG_PACK_LOCKED_WIDTH);
inline constexpr Metric lockedPackBkgHeight = byWidth(&LayoutTable::BKG_PACK_LOCKED_HEIGHT);
inline constexpr Metric packBkgLockedTitleWidth = byWidth(&LayoutTable::BKG_PACK_LOCKED_TITLE_WIDTH);
inline constexpr Metric packBkgLockedTitleHeight = byWidth(&LayoutTable::BKG_PACK_LOCKED_TITLE_HEIGHT);
inline constexpr Metric packBkgLockedTitleX = byWidth(&LayoutTable::BKG_PACK_LOCKED_TITLE_X);
// A Y position by width, unlike the others: its figure in the tables is a share of the width. With
// a figure of 0.1, stages of 600 by 800 and 600 by 1000 both give 60, where byHeight would give 80
// and 100. Moving it to byHeight needs new figures in both tables.
inline constexpr Metric packBkgLockedTitleY = byWidth(&LayoutTable::BKG_PACK_LOCKED_TITLE_Y);
inline constexpr Metric packBkgLockedLevelWidth = byWidth(&LayoutTable::BKG_PACK_LOCKED_LEVEL_WIDTH);
inline constexpr Metric packBkgLockedLevelHeight = byWidth(&LayoutTable::BKG_PACK_LOCKED_LEVEL_HEIGHT);
inline constexpr Metric packBkgLockedLevelX = byWidth(&LayoutTable::BKG_PACK_LOCKED_LEVEL_X);
// By height again, so the distance between this text and the title above changes with the shape of
// the stage.
inline constexpr Metric packBkgLockedLevelY = byHeight(&LayoutTable::BKG_PACK_LOCKED_LEVEL_Y);

// Level tile
inline constexpr Metric levelsRendererWidth = byWidth(&LayoutTable::LEVELS_RENDERER_WIDTH);
inline constexpr Metric levelsRendererHeight = byWidth(&LayoutTable::LEVELS_RENDERER_HEIGHT);
inline constexpr Metric levelsTavikImageWidth = byWidth(&LayoutTable::LEVELS_TAVIK_IMAGE_WIDTH);
inline constexpr Metric levelsTavikImageHeight = byWidth(&LayoutTable::LEVELS_TAVIK_IMAGE_HEIGHT);
inline constexpr Metric levelsTavikImageX = byWidth(&LayoutTable::LEVELS_TAVIK_IMAGE_X);
inline constexpr Metric levelsTavikImageY = byHeight(&LayoutTable::LEVELS_TAVIK_IMAGE_Y);
inline constexpr Metric levelsTickImageWidth = byWidth(&LayoutTable::LEVELS_TICK_IMAGE_WIDTH);
inline constexpr Metric levelsTickImageHeight = byWidth(&LayoutTable::LEVELS_TICK_IMAGE_HEIGHT);
inline constexpr Metric levelsTickImageX = byWidth(&LayoutTable::LEVELS_TICK_IMAGE_X);
inline constexpr Metric levelsTickImageY = byHeight(&LayoutTable::LEVELS_TICK_IMAGE_Y);
// Each difficulty has its own width and X, so the four pictures can differ in length and still be
// placed one by one. A change to one width usually calls for a look at its X.
inline constexpr Metric levelsStarsDiff1ImageWidth =
    byWidth(&LayoutTable::LEVELS_STAR_IMAGE_DIFFICULTY_1_WIDTH);
inline constexpr Metric levelsStarsDiff2ImageWidth =
    byWidth(&LayoutTable::LEVELS_STAR_IMAGE_DIFFICULTY_2_WIDTH);
inline constexpr Metric levelsStarsDiff3ImageWidth =
    byWidth(&LayoutTable::LEVELS_STAR_IMAGE_DIFFICULTY_3_WIDTH);
inline constexpr Metric levelsStarsDiff4ImageWidth =
    byWidth(&LayoutTable::LEVELS_STAR_IMAGE_DIFFICULTY_4_WIDTH);
inline constexpr Metric levelsStarsDiff1ImageX = byWidth(&LayoutTable::LEVELS_STAR_IMAGE_DIFFICULTY_1_X);
inline constexpr Metric levelsStarsDiff2ImageX = byWidth(&LayoutTable::LEVELS_STAR_IMAGE_DIFFICULTY_2_X);
inline constexpr Metric levelsStarsDiff3ImageX = byWidth(&LayoutTable::LEVELS_STAR_IMAGE_DIFFICULTY_3_X);
inline constexpr Metric levelsStarsDiff4ImageX = byWidth(&LayoutTable::LEVELS_STAR_IMAGE_DIFFICULTY_4_X);
// The height and the Y below come from the rows of difficulty 1 but serve all four, so a change
// there moves or resizes the stars of every difficulty.
inline constexpr Metric levelsStarsImageHeight = byWidth(&LayoutTable::LEVELS_STAR_IMAGE_DIFFICULTY_1_HEIGHT);
inline constexpr Metric levelsStarsImageY = byHeight(&LayoutTable::LEVELS_STAR_IMAGE_DIFFICULTY_1_Y);

// Header and footer bars
inline constexpr Metric headerWidth = byWidth(&LayoutTable::HEADER_WIDTH);
inline constexpr Metric headerHeight = byWidth(&LayoutTable::HEADER_HEIGHT);
inline constexpr Metric headerBackButtonWidth = byWidth(&LayoutTable::HEADER_BACK_BUTTON_WIDTH);
inline constexpr Metric headerBackButtonHeight = byWidth(&LayoutTable::HEADER_BACK_BUTTON_HEIGHT);
inline constexpr Metric headerBackButtonXPos = byWidth(&LayoutTable::HEADER_BACK_BUTTON_XPOS);
// The bar's height goes by the width but this by the height, so the two do not grow together. With
// figures of 0.1 and 0.01, a stage of 600 by 800 has a bar of 60 and an offset of 8; at 600 by
// 1000 the bar is still 60 and the offset 10.
inline constexpr Metric headerBackButtonYPos = byHeight(&LayoutTable::HEADER_BACK_BUTTON_YPOS);
inline constexpr Metric headerTitleWidth = byWidth(&LayoutTable::HEADER_TITLE_WIDTH);
inline constexpr Metric headerTitleheight = byWidth(&LayoutTable::HEADER_TITLE_HEIGHT);
inline constexpr Metric headerTitleFontSize = byWidth(&LayoutTable::HEADER_TITLE_FONT_SIZE);
inline constexpr Metric headerItemWidth = byWidth(&LayoutTable::HEADER_ITEM_WIDTH);
inline constexpr Metric headerItemHeight = byWidth(&LayoutTable::HEADER_ITEM_HEIGHT);
inline constexpr Metric headerItemXPos = byWidth(&LayoutTable::HEADER_ITEM_XPOS);
// Title and value are separate boxes with their own font sizes, so either can change without the
// other, but nothing here keeps them from overlapping.
inline constexpr Metric headerItemTitleWidth = byWidth(&LayoutTable::HEADER_ITEM_TITLE_WIDTH);
inline constexpr Metric headerItemTitleHeight = byWidth(&LayoutTable::HEADER_ITEM_TITLE_HEIGHT);
inline constexpr Metric headerItemTitleXPos = byWidth(&LayoutTable::HEADER_ITEM_TITLE_XPOS);
inline constexpr Metric headerItemTitleYPos = byHeight(&LayoutTable::HEADER_ITEM_TITLE_YPOS);
inline constexpr Metric headerItemTitleFontSize = byWidth(&LayoutTable::HEADER_ITEM_TITLE_FONT_SIZE);
inline constexpr Metric headerItemValueWidth = byWidth(&LayoutTable::HEADER_ITEM_VALUE_WIDTH);
inline constexpr Metric headerItemValueHeight = byWidth(&LayoutTable::HEADER_ITEM_VALUE_HEIGHT);
inline constexpr Metric headerItemValueXPos = byWidth(&LayoutTable::HEADER_ITEM_VALUE_XPOS);
inline constexpr Metric headerItemValueYPos = byHeight(&LayoutTable::HEADER_ITEM_VALUE_YPOS);
inline constexpr Metric headerItemValueFontSize = byWidth(&LayoutTable::HEADER_ITEM_VALUE_FONT_SIZE);
inline constexpr Metric footerWidth = byWidth(&LayoutTable::FOOTER_WIDTH);
// By width, so the footer keeps one shape per table, and pictures that stretch to their canvas are
// not distorted by a taller stage.
inline constexpr Metric footerHeight = byWidth(&LayoutTable::FOOTER_HEIGHT);

// Gameplay screen
inline constexpr Metric gameTavikWidth = byWidth(&LayoutTable::GAME_TAVIK_WIDTH);
inline constexpr Metric gameTavikHeight = byWidth(&LayoutTable::GAME_TAVIK_HEIGHT);
inline constexpr Metric gameTavikX = byWidth(&LayoutTable::GAME_TAVIK_X);
inline constexpr Metric gameTavikY = byHeight(&LayoutTable::GAME_TAVIK_Y);
// One size for the hint buttons: the six positions below come without sizes of their own. A larger
// button therefore needs a check of the gaps between all of them, in both tables.
inline constexpr Metric gameHintWidth = byWidth(&LayoutTable::GAME_HINT_BTN_WIDTH);
inline constexpr Metric gameHintHeight = byWidth(&LayoutTable::GAME_HINT_BTN_HEIGHT);
inline constexpr Metric gameAskHintX = byWidth(&LayoutTable::GAME_ASK_HINT_X);
inline constexpr Metric gameAskHintY = byHeight(&LayoutTable::GAME_ASK_HINT_Y);
inline constexpr Metric gameBtnClueOneX = byWidth(&LayoutTable::GAME_CLUE_ONE_HINT_X);
inline constexpr Metric gameBtnClueOneY = byHeight(&LayoutTable::GAME_CLUE_ONE_HINT_Y);
inline constexpr Metric gameBtnClueTwoX = byWidth(&LayoutTable::GAME_CLUE_TWO_HINT_X);
inline constexpr Metric gameBtnClueTwoY = byHeight(&LayoutTable::GAME_CLUE_TWO_HINT_Y);
inline constexpr Metric gameBtnRemoveLetterX = byWidth(&LayoutTable::GAME_REMOVE_LETTER_HINT_X);
inline constexpr Metric gameBtnRemoveLetterY = byHeight(&LayoutTable::GAME_REMOVE_LETTER_HINT_Y);
inline constexpr Metric gameBtnShowLetterX = byWidth(&LayoutTable::GAME_SHOW_LETTER_HINT_X);
inline constexpr Metric gameBtnShowLetterY = byHeight(&LayoutTable::GAME_SHOW_LETTER_HINT_Y);
// Position rows are independent shares, not offsets from a neighbour, so moving one button leaves
// the rest in place.
inline constexpr Metric gameBtnCompleteSolX = byWidth(&LayoutTable::GAME_COMPLETE_SOL_HINT_X);
inline constexpr Metric gameBtnCompleteSolY = byHeight(&LayoutTable::GAME_COMPLETE_SOL_HINT_Y);

// Settings screen
inline constexpr Metric settingsTitleWidth = byWidth(&LayoutTable::SETTINGS_TITLE_WIDTH);
inline constexpr Metric settingsTitleHeight = byWidth(&LayoutTable::SETTINGS_TITLE_HEIGHT);
inline constexpr Metric settingsTitleFontSize = byWidth(&LayoutTable::SETTINGS_TITLE_FONT_SIZE);
// One X for the headings and, further down, one for the entries beneath them; the entries differ
// in their Y alone.
inline constexpr Metric btnSettingsTitleXPos = byWidth(&LayoutTable::SETTINGS_TITLE_XPOS);
inline constexpr Metric settingsButtonWidth = byWidth(&LayoutTable::SETTINGS_BUTTON_WIDTH);
inline constexpr Metric settingsButtonHeight = byWidth(&LayoutTable::SETTINGS_BUTTON_HEIGHT);
inline constexpr Metric settingsButtonFontSize = byWidth(&LayoutTable::SETTINGS_BUTTON_FONT_SIZE);
inline constexpr Metric btnSettingsSubTitleXPos = byWidth(&LayoutTable::SETTINGS_SUBTITLE_XPOS);
// Each Y is measured on its own and nothing checks their order, so an entry added in between means
// new figures for all that follow. The steps go by the height but the buttons by the width: a step
// of 0.08 and a button of 0.1 give 64 and 60 on a stage of 600 by 800, but 56 and 60 at 600 by
// 700, where the buttons overlap.
inline constexpr Metric btnSettingsTitleSocialYPos = byHeight(&LayoutTable::SETTINGS_TITLE_SOCIAL_YPOS);
inline constexpr Metric btnSettingsStatsYPos = byHeight(&LayoutTable::SETTINGS_STATS_YPOS);
inline constexpr Metric btnSettingsHighScoreYPos = byHeight(&LayoutTable::SETTINGS_HIGHSCORE_YPOS);
inline constexpr Metric btnSettingsFBLikeYPos = byHeight(&LayoutTable::SETTINGS_FBLIKE_YPOS);
inline constexpr Metric btnSettingsTitleMediaYPos = byHeight(&LayoutTable::SETTINGS_TITLE_MEDIA_YPOS);
inline constexpr Metric btnSettingsSoundYPos = byHeight(&LayoutTable::SETTINGS_SOUND_YPOS);
inline constexpr Metric btnSettingsVibrationYPos = byHeight(&LayoutTable::SETTINGS_VIBRATION_YPOS);
inline constexpr Metric btnSettingsLangYPos = byHeight(&LayoutTable::SETTINGS_LANG_YPOS);
inline constexpr Metric btnSettingsTitleOthersYPos = byHeight(&LayoutTable::SETTINGS_TITLE_OTHERS_YPOS);
inline constexpr Metric btnSettingsRateYPos = byHeight(&LayoutTable::SETTINGS_RATE_YPOS);
inline constexpr Metric btnSettingsMoreGamesYPos = byHeight(&LayoutTable::SETTINGS_MORE_APPS_YPOS);
inline constexpr Metric btnSettingsResetYPos = byHeight(&LayoutTable::SETTINGS_RESET_YPOS);

// Free-hints screen
inline constexpr Metric iapHintPackTitleFont = ofWidth(0.0590625);
inline constexpr Metric iapHintPackDescFont = ofWidth(0.0328125);
// Equal to the description's size but a constant of its own, so the two can part.
inline constexpr Metric iapTapjoyPriceFont = ofWidth(0.0328125);
// Constant and row go by different names in this group, so search the tables for the row's name.
inline constexpr Metric iapOfferWallTitleWidth = byWidth(&LayoutTable::IAP_TAPJOY_TITLE_WIDTH);
inline constexpr Metric iapOfferWalTitleHeight = byWidth(&LayoutTable::IAP_TAPJOY_TITLE_HEIGHT);
inline constexpr Metric iapOfferWallTitleX = byWidth(&LayoutTable::IAP_TAPJOY_TITLE_X);
inline constexpr Metric iapOfferWallTitleY = byHeight(&LayoutTable::IAP_TAPJOY_TITLE_Y);
inline constexpr Metric iapOfferWallDescWidth = byWidth(&LayoutTable::IAP_TAPJOY_DESC_WIDTH);
inline constexpr Metric iapOfferWallDescHeight = byWidth(&LayoutTable::IAP_TAPJOY_DESC_HEIGHT);
inline constexpr Metric iapOfferWallDescX = byWidth(&LayoutTable::IAP_TAPJOY_DESC_X);
inline constexpr Metric iapOfferWallDescY = byHeight(&LayoutTable::IAP_TAPJOY_DESC_Y);
inline constexpr Metric iapOfferWallButtonWidth = byWidth(&LayoutTable::IAP_TAPJOY_BTN_WIDTH);
inline constexpr Metric iapOfferWallButtonHeight = byWidth(&LayoutTable::IAP_TAPJOY_BTN_HEIGHT);
inline constexpr Metric IapTapjoyBtnX = byWidth(&LayoutTable::IAP_TAPJOY_BTN_X);
inline constexpr Metric IapTapjoyBtnY = byHeight(&LayoutTable::IAP_TAPJOY_BTN_Y);
inline constexpr Metric iapHintPackTitleWidth = byWidth(&LayoutTable::IAP_HINT_PACK_TITLE_WIDTH);
inline constexpr Metric iapHintPackTitleHeight = byWidth(&LayoutTable::IAP_HINT_PACK_TITLE_HEIGHT);
// The price has a position and a font size but no box here, so these figures say nothing about how
// much room its text takes.
inline constexpr Metric IapTapjoyPriceX = byWidth(&LayoutTable::IAP_TAPJOY_PRICE_X);
inline constexpr Metric IapTapjoyPriceY = byHeight(&LayoutTable::IAP_TAPJOY_PRICE_Y);
inline constexpr Metric iapFbTitleWidth = byWidth(&LayoutTable::IAP_FB_TITLE_WIDTH);
inline constexpr Metric iapFbTitleHeight = byWidth(&LayoutTable::IAP_FB_TITLE_HEIGHT);
inline constexpr Metric IapFbTitleX = byWidth(&LayoutTable::IAP_FB_TITLE_X);
inline constexpr Metric IapFbTitleY = byHeight(&LayoutTable::IAP_FB_TITLE_Y);
inline constexpr Metric iapFBLikeButtonWidth = byWidth(&LayoutTable::IAP_FB_LIKE_WIDTH);
inline constexpr Metric iapFBLikeButtonHeight = byWidth(&LayoutTable::IAP_FB_LIKE_HEIGHT);
inline constexpr Metric IapFbLikeBtnX = byWidth(&LayoutTable::IAP_FB_LIKE_X);
inline constexpr Metric FbLikeBtnY = byHeight(&LayoutTable::IAP_FB_LIKE_Y);
// Comes from the tables, unlike the font sizes at the start of this group, so it can differ
// between the two.
inline constexpr Metric iapGetFreeHintsFontSize = byWidth(&LayoutTable::IAP_GET_FREE_HINTS_FONT_SIZE);

// Full-screen dialog
inline constexpr Metric fullScreenDLGButtonWidth = byWidth(&LayoutTable::FULLSCREEN_DLG_BUTTON_WIDTH);
inline constexpr Metric fullScreenDLGButtonHeight = byWidth(&LayoutTable::FULLSCREEN_DLG_BUTTON_HEIGHT);
inline constexpr Metric fullScreenDLGButtonFontSize = byWidth(&LayoutTable::FULLSCREEN_DLG_BUTTON_FONT_SIZE);

} // namespace tavik::LayoutFactory
