/*
 * Describes the backgrounds, bars and picture buttons of the screens outside play, as constants
 * that a control converts when it receives them. Most sizes come from LayoutFactory, so a change
 * of layout there reaches these skins without an edit here. Those values have to be constant
 * expressions, because the skins are constexpr. The buttons have just two faces, and the
 * conversion spreads the second over every state but the resting one.
 */
#pragma once

#include "common/view/builders/LayoutFactory.h"
#include "common/view/skins/Skin.h"

namespace tavik {

// Screens and their bars

inline constexpr BackgroundSkin PlainViewSkin{ofWidth(1), wholeHeight, "IMG_BKG_GAME"};
// Unlike the plain screens, this one takes both its width and its height from LayoutFactory.
inline constexpr BackgroundSkin HomeViewSkin{LayoutFactory::bkgHomeWidth, LayoutFactory::bkgHomeHeight,
                                             "IMG_BKG_MENU"};
// This and the next two are copies of PlainViewSkin under names of their own. A change to the
// plain skin reaches all three; to give one screen its own look, replace its initialiser and leave
// the plain skin alone.
inline constexpr BackgroundSkin SettingsViewSkin = PlainViewSkin;
inline constexpr BackgroundSkin StatisticsViewSkin = PlainViewSkin;
inline constexpr BackgroundSkin IAPViewSkin = PlainViewSkin;
inline constexpr BackgroundSkin FooterSkin{ofWidth(1), ofWidth(0.2025, 0.16276), "IMG_BKG_FOOTER2"};
// Same picture as FooterSkin at another size, so replacing the picture means changing both names.
inline constexpr BackgroundSkin MobileFooterSkin{LayoutFactory::footerWidth, LayoutFactory::footerHeight,
                                                 "IMG_BKG_FOOTER2"};

// The other face also serves hovering and the disabled state: IMG_BTN_BACKDOWN shows as soon as
// the pointer is over the button, before any press.
inline constexpr ImageButtonSkin HeaderBackButtonSkin{
    .width = LayoutFactory::headerBackButtonWidth,
    .height = LayoutFactory::headerBackButtonHeight,
    .upFace = "IMG_BTN_BACKUP",
    .otherFace = "IMG_BTN_BACKDOWN",
};

// Home screen

inline constexpr ImageButtonSkin PlayButtonSkin{
    .width = LayoutFactory::btnPlayWidth,
    .height = LayoutFactory::btnPlayHeight,
    .upFace = "IMG_BTN_PLAYUP",
    .otherFace = "IMG_BTN_PLAYDOWN",
    .label = LabelStyle{StyleValues::HERO_FONT, LayoutFactory::btnPlayFontSize, StyleValues::WHITE_COLOR},
};
inline constexpr ImageButtonSkin PurchaseHintsButtonSkin{
    .width = LayoutFactory::btnBuyHintsWidth,
    .height = LayoutFactory::btnBuyHintsHeight,
    .upFace = "IMG_BTN_GET_HINTS_UP",
    .otherFace = "IMG_BTN_GET_HINTS_DOWN",
    .label = LabelStyle{StyleValues::HERO_FONT, LayoutFactory::btnBuyHintsFontSize, StyleValues::WHITE_COLOR},
};
inline constexpr ImageButtonSkin LeaderboardButtonSkin{
    .width = LayoutFactory::btnLeaderboardWidth,
    .height = LayoutFactory::btnLeaderboardHeight,
    .upFace = "IMG_BTN_LEADERUP",
    .otherFace = "IMG_BTN_LEADERDOWN",
};
inline constexpr ImageButtonSkin HomeSettingsButtonSkin{
    .width = LayoutFactory::btnSettingsWidth,
    .height = LayoutFactory::btnSettingsHeight,
    .upFace = "IMG_BTN_SETTINGS_UP",
    .otherFace = "IMG_BTN_SETTINGS_DOWN",
};
inline constexpr ImageButtonSkin HomeStatisticsButtonSkin{
    .width = LayoutFactory::btnStatisticsWidth,
    .height = LayoutFactory::btnStatisticsHeight,
    .upFace = "IMG_BTN_STATS_UP",
    .otherFace = "IMG_BTN_STATS_DOWN",
};

// Pack list

inline constexpr ImageButtonSkin PackStartBtnSkin{
    .width = LayoutFactory::packStartBtnWidth,
    .height = LayoutFactory::packStartBtnHeight,
    .upFace = "IMG_BTN_STARTUP",
    .otherFace = "IMG_BTN_STARTDOWN",
    .label =
        LabelStyle{StyleValues::HERO_FONT, LayoutFactory::packStartBtnFontSize, StyleValues::BLACK_COLOR},
};

// Free-hints screen

inline constexpr ImageButtonSkin OfferWallButtonSkin{
    .width = LayoutFactory::iapOfferWallButtonWidth,
    .height = LayoutFactory::iapOfferWallButtonHeight,
    .upFace = "IMG_BTN_FREE_COINS_UP",
    .otherFace = "IMG_BTN_FREE_COINS_UP",
};
// Both faces name the same picture, so the button looks alike in every state. Only the label is
// drawn over it.
inline constexpr ImageButtonSkin IAPLikeOnFBSkin{
    .width = LayoutFactory::iapFBLikeButtonWidth,
    .height = LayoutFactory::iapFBLikeButtonHeight,
    .upFace = "IMG_BKG_FB",
    .otherFace = "IMG_BKG_FB",
    .label = LabelStyle{StyleValues::HELVETICA_FONT, LayoutFactory::iapGetFreeHintsFontSize,
                        StyleValues::WHITE_COLOR, StyleValues::FONT_BOLD_WEIGHT},
};

} // namespace tavik
