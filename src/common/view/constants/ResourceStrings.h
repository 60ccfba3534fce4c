#pragma once

/// Text keys that have a name of their own; the screens pass all others as they are.
namespace tavik::ResourceStrings {

inline constexpr auto HOME_PLAY = "homeScreen.play";
inline constexpr auto HOME_BUY_HINTS = "homeScreen.getHints";
inline constexpr auto PACKS_TAVIKS_HEADER = "levelPacksScreen.taviks";
inline constexpr auto PACKS_POINTS_HEADER = "levelPacksScreen.points";
inline constexpr auto PACKS_START_BTN = "levelPacksScreen.start";
inline constexpr auto IAP_TAPJOY_TITLE = "iapScreen.freeHints";
inline constexpr auto IAP_TAPJOY_DESC = "iapScreen.freeHintsDescription";
inline constexpr auto IAP_TAPJOY_PRICE = "iapScreen.getHintsForFree";

} // namespace tavik::ResourceStrings
