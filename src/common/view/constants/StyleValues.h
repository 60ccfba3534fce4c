/*
 * Gives the screens shared names for typefaces, weights, colours and alignments, so that a style
 * is changed here and not in each skin.
 */
#pragma once

#include "platform/ui/rendering/Typefaces.h"

#include <QColor>

#include <string_view>

namespace tavik::StyleValues {

// Family names. The application says which embedded face each one stands for.
inline constexpr std::string_view HERO_FONT = "Hero";
inline constexpr std::string_view HELVETICA_FONT = "Helvetica";
inline constexpr std::string_view HELVETICA_REGULAR = "HelveticaRegular";
inline constexpr std::string_view SEGOE_PRINT = "SegoePrint";

inline constexpr FontWeight FONT_NORMAL_WEIGHT = FontWeight::Normal;
inline constexpr FontWeight FONT_BOLD_WEIGHT = FontWeight::Bold;

inline constexpr QColor WHITE_COLOR{0xFF, 0xFF, 0xFF};
inline constexpr QColor BLACK_COLOR{0x00, 0x00, 0x00};
// Follows WHITE_COLOR, so a change to that colour changes this one too.
inline constexpr QColor OPAQUE_BKG_COLOR = WHITE_COLOR;

// Sets the horizontal side only; a label that must also sit at the top adds Qt::AlignTop.
inline constexpr Qt::Alignment ALIGN_CENTER = Qt::AlignHCenter;
inline constexpr Qt::Alignment ALIGN_LEFT = Qt::AlignLeft;

} // namespace tavik::StyleValues
