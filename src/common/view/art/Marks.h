#pragma once

#include "common/view/art/Painting.h"
#include "platform/ui/rendering/Drawing.h"

/// Signs and badges, each centred in its canvas. Sizes are shares of the canvas's height.
namespace tavik::art {

Drawing glyph(Icon icon, QColor color, qreal size);
Drawing roundBadge(Icon icon, QColor iconColor, QColor discColor, qreal diameter);
/// Ringed in white, so that it shows over any flag.
Drawing solvedTick();
Drawing starStrip(int count, QColor color);
Drawing levelUpMedal();
/// The code must be listed in assets/art/flags.txt.
Drawing languageFlag(const char* countryCode);

} // namespace tavik::art
