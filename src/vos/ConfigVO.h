#pragma once

#include "vos/BuildSettings.h"

#include <QChar>

#include <array>

/// All configuration is compiled in. The identifiers and addresses of the outside services join this
/// namespace from the build's settings.
namespace tavik::ConfigVO {

/// Marks an empty answer box, and a pool letter that is placed or removed.
inline constexpr QChar BLANK = u'$';
inline constexpr int OPTIONS_LENGTH = 14;

inline constexpr int TOTAL_HINTS = 5;
inline constexpr int COMPLETE_ANSWER_HINTS_INDEX = 0;
inline constexpr int SHOW_LETTER_HINT_INDEX = 1;
inline constexpr int REMOVE_LETTER_HINT_INDEX = 2;
inline constexpr int SHOW_CLUE_ONE_HINT_INDEX = 3;
inline constexpr int SHOW_CLUE_TWO_HINT_INDEX = 4;
/// The price of each kind of hint.
inline constexpr std::array<int, TOTAL_HINTS> HINTS_REQUIRED{15, 3, 4, 2, 2};
inline constexpr int BONUS_HINT = 1;
inline constexpr int LEVEL_UNLOCK_HINTS = 2;

/// The number of pack slots, of which the content fills the first seven.
inline constexpr int EXPERT_FIRST_PACK_INDEX = 10;
/// The solved levels that open each slot.
inline constexpr std::array<int, EXPERT_FIRST_PACK_INDEX> UNLOCK_PACK_CUTOFFS{0,  10, 20, 30,  40,
                                                                              50, 65, 80, 100, 130};
inline constexpr int COLUMNS_IN_TILE_LEVEL_PACK = 4;

inline constexpr int FB_BUTTON_CLICKED = 1;
inline constexpr int TWITTER_BUTTON_CLICKED = 0;

inline constexpr auto GAMEDATA_FILE = "SaldrinDataStatus";
inline constexpr auto GAMEDATA_INDEX_FILE = "SaldrinDataIndex";
inline constexpr auto GAMEDATA_FILE_UPTO_V1500 = "GameStats.xml";
inline constexpr auto CURRENT_VERSION = "1.0.0";
inline constexpr auto MULTI_WORD_DIVIDER = "_";
inline constexpr int INITIAL_HINTS_COUNT = 300;
inline constexpr int INITIAL_SOUND_STATE = 1;
inline constexpr int INITIAL_VIBRATION_STATE = 1;

/// Four words for each difficulty. They name text keys; the player reads the translation.
inline constexpr std::array CONGRATS_TEXT{
    std::array{"DELICIOUS", "TASTY", "COOL", "NICE"},
    std::array{"CONGRATS", "SUPER", "PERFECT", "GREAT"},
    std::array{"DIVINE", "AMAZING", "GOODJOB", "WELLDONE"},
    std::array{"AWESOME", "IMPRESSIVE", "REMARKABLE", "EXCELLENT"},
};

/// No vendor's software is built in, so no key is.
inline constexpr auto FLURRY_ANDROID_KEY = "";
inline constexpr auto FLURRY_IOS_KEY = "";
inline constexpr auto TJ_SECRET_KEY = "";

} // namespace tavik::ConfigVO
