#pragma once

#include <QColor>

namespace tavik::art {

inline constexpr QColor INK{0x16, 0x32, 0x4F};
inline constexpr QColor PAPER{0xF2, 0xF6, 0xFA};
inline constexpr QColor MIST{0xD5, 0xDF, 0xEA};
inline constexpr QColor SLATE{0x5B, 0x6F, 0x85};
inline constexpr QColor LEAF{0x23, 0x85, 0x4A};
inline constexpr QColor SUN{0xFF, 0xC5, 0x3D};
inline constexpr QColor BLUE{0x1F, 0x70, 0x99};
inline constexpr QColor TEAL{0x11, 0x84, 0x84};
inline constexpr QColor PLUM{0x74, 0x2E, 0x99};
inline constexpr QColor CORAL{0xD6, 0x45, 0x2F};
inline constexpr QColor WHITE{0xFF, 0xFF, 0xFF};

/// Supporting tones, for where a main colour would be too faint on paper or too dark on ink.
inline constexpr QColor AMBER{0xF2, 0xA5, 0x0C};
inline constexpr QColor STEEL{0xB7, 0xC5, 0xD5};
inline constexpr QColor AQUA{0x3C, 0xC4, 0xC4};
inline constexpr QColor LILAC{0xB6, 0x7C, 0xDC};

} // namespace tavik::art
