/*
 * Builds the buttons of the settings screen from two constexpr helpers, one for the label and one
 * for a whole row. The rows pass through both, so they share size, font, colour and alignment and
 * differ only in their pictures. The language list has its own size but takes its label from the
 * same helper.
 */
#pragma once

#include "common/view/builders/LayoutFactory.h"
#include "common/view/skins/Skin.h"

namespace tavik {

// The constructor call stops at the colour, and aligned() then returns a copy with only the
// alignment changed. The weight therefore keeps its normal default without being spelled out here.
constexpr LabelStyle settingsLabel(Metric fontSize) {
    return LabelStyle{StyleValues::HERO_FONT, fontSize, {0x26, 0x26, 0x26}}.aligned(StyleValues::ALIGN_LEFT);
}

// A row always has a label, whose font size is the shared one from LayoutFactory.
constexpr ImageButtonSkin settingsRow(const char* upFace, const char* otherFace) {
    return {LayoutFactory::settingsButtonWidth, LayoutFactory::settingsButtonHeight, upFace, otherFace,
            settingsLabel(LayoutFactory::settingsButtonFontSize)};
}

inline constexpr auto SettingsStatisticsButtonSkin =
    settingsRow("IMG_BTN_STATISTICS_UP", "IMG_BTN_STATISTICS_DOWN");
inline constexpr auto SettingsLeaderboardButtonSkin =
    settingsRow("IMG_BTN_HIGH_SCORES_UP", "IMG_BTN_HIGH_SCORES_DOWN");
inline constexpr auto SettingsLikeOnFbButtonSkin =
    settingsRow("IMG_BTN_LIKE_ON_FB_UP", "IMG_BTN_LIKE_ON_FB_DOWN");
// On and off are two skins with two faces each. A skin does not know the setting, so whoever shows
// the button has to pick the matching one.
inline constexpr auto SettingsSoundOnButtonSkin = settingsRow("IMG_BTN_SOUND_ON_UP", "IMG_BTN_SOUND_ON_DOWN");
inline constexpr auto SettingsSoundOffButtonSkin =
    settingsRow("IMG_BTN_SOUND_OFF_UP", "IMG_BTN_SOUND_OFF_DOWN");
inline constexpr auto SettingsVibrationOnButtonSkin =
    settingsRow("IMG_BTN_VIBRATE_ON_UP", "IMG_BTN_VIBRATE_ON_DOWN");
inline constexpr auto SettingsVibrationOffButtonSkin =
    settingsRow("IMG_BTN_VIBRATE_OFF_UP", "IMG_BTN_VIBRATE_OFF_DOWN");
inline constexpr auto SettingsRateUsButtonSkin = settingsRow("IMG_BTN_RATE_UP", "IMG_BTN_RATE_DOWN");
inline constexpr auto SettingsMoreGamesButtonSkin =
    settingsRow("IMG_BTN_PLAY_STORE_UP", "IMG_BTN_PLAY_STORE_DOWN");
inline constexpr auto SettingsResetButtonSkin = settingsRow("IMG_BTN_RESET_UP", "IMG_BTN_RESET_DOWN");

/// The other face is the one shown while the list is open. The list's rows share the size and the label.
inline constexpr ImageButtonSkin SettingsLocaleDropDownListSkin{
    .width = ofWidth(0.735677, 0.735),
    .height = ofWidth(0.098633, 0.07890625),
    .upFace = "IMG_BTN_LANGUAGE_SELECT_UP",
    .otherFace = "IMG_BTN_LANGUAGE_SELECT_DOWN",
    .label = settingsLabel(ofWidth(0.05078125)),
};

} // namespace tavik
