/*
 * Defines the events that carry saved progress, level packs, settings and statistics between
 * commands and the rest of the game. Each struct pairs a type with a payload, and requests and
 * replies share the struct, so a receiver has to look at the type before it reads the payload.
 * Fields that a sender leaves out keep their defaults, which then say nothing about the game's
 * state.
 */
#pragma once

#include "common/vos/GameDataVO.h"
#include "common/vos/LevelSummaryVO.h"
#include "common/vos/LevelUnlockVO.h"
#include "common/vos/PackSummaryVO.h"
#include "common/vos/StatisticsVO.h"
#include "platform/bus/Event.h"

#include <variant>
#include <vector>

namespace tavik {

/// The content of an INITIALIZE_DATA that asks for a fresh record whatever lies in storage.
struct FreshStart {};

struct GameEvent {
    using Type = EventType<GameEvent>;
    // Empty content means that storage decides; FreshStart means that it is not consulted.
    static constexpr Type INITIALIZE_DATA{"GameEvent.INITIALIZE_DATA"};
    // Carries no record: LoadGameDataCommand reads the files itself.
    static constexpr Type GAME_DATA_FOUND{"GameEvent.GAME_DATA_FOUND"};
    // Carries the whole record, which SaveGameDataCommand writes with its index file and then puts
    // in memory.
    static constexpr Type GAME_DATA_CREATED{"GameEvent.GAME_DATA_CREATED"};
    static constexpr Type GAME_DATA_UPDATED{"GameEvent.GAME_DATA_UPDATED"};
    static constexpr Type PACK_UNLOCKED{"GameEvent.PACK_UNLOCKED"};

    Type type;
    // The type does not enforce which alternative is held. SaveGameDataCommand takes the
    // GameDataVO with std::get, which throws if the content is anything else, so an event that
    // reaches it must carry a record.
    std::variant<std::monostate, FreshStart, GameDataVO, LevelUnlockVO> content;
};

struct LevelPacksLoadEvent {
    using Type = EventType<LevelPacksLoadEvent>;
    static constexpr Type BEGIN{"LevelPacksLoadEvent.BEGIN"};
    static constexpr Type COMPLETE{"LevelPacksLoadEvent.COMPLETE"};

    Type type;
    // Empty unless the sender fills it, so an empty list on a request does not mean that there are
    // no packs.
    std::vector<PackSummaryVO> data;
};

struct LevelPackLoadEvent {
    using Type = EventType<LevelPackLoadEvent>;
    static constexpr Type BEGIN{"LevelPackLoadEvent.BEGIN"};
    static constexpr Type COMPLETE{"LevelPackLoadEvent.COMPLETE"};

    Type type;
    int packIndex = -1; ///< -1 stands for the pack that is active already.
    std::vector<LevelSummaryVO> data;
};

/// About the number of solved levels.
struct SolvedTavikEvent {
    using Type = EventType<SolvedTavikEvent>;
    static constexpr Type LOAD_BEGIN{"SolvedTavikEvent.LOAD_BEGIN"};
    static constexpr Type LOAD_COMPLETED{"SolvedTavikEvent.LOAD_COMPLETED"};
    // After a reset this goes out without a number, so data is then -1 and a listener must get the
    // count elsewhere.
    static constexpr Type UPDATED{"SolvedTavikEvent.UPDATED"};

    Type type;
    int data = -1;
};

struct SettingsEvent {
    using Type = EventType<SettingsEvent>;
    static constexpr Type LOAD_SAVED_SOUND_STATE{"SettingsEvent.LOAD_SAVED_SOUND_STATE"};
    static constexpr Type SOUND_STATE_LOADED{"SettingsEvent.SOUND_STATE_LOADED"};
    static constexpr Type SAVE_CURRENT_SOUND_STATE{"SettingsEvent.SAVE_CURRENT_SOUND_STATE"};
    static constexpr Type SAVE_CURRENT_VIBRATION_STATE{"SettingsEvent.SAVE_CURRENT_VIBRATION_STATE"};
    static constexpr Type FETCH_SETTINGS_DATA{"SettingsEvent.FETCH_SETTINGS_DATA"};
    /// Its data is sound state * 2 + vibration state.
    static constexpr Type SETTINGS_DATA_FETCHED{"SettingsEvent.SETTINGS_DATA_FETCHED"};
    static constexpr Type RESET_GAME_DATA{"SettingsEvent.RESET_GAME_DATA"};
    static constexpr Type SAVE_NEW_LOCALE{"SettingsEvent.SAVE_NEW_LOCALE"};
    static constexpr Type NEW_LOCALE_SAVED{"SettingsEvent.NEW_LOCALE_SAVED"};
    static constexpr Type LOAD_SAVED_LOCALE{"SettingsEvent.LOAD_SAVED_LOCALE "};
    static constexpr Type CURRENT_LOCALE_FETCHED{"SettingsEvent.CURRENT_LOCALE_FETCHED"};

    Type type;
    // Holds a sound or vibration state, or both packed together, depending on the type. An event
    // sent without a value carries 1, which is not a reading of any setting.
    int data = 1;
    // Used by SAVE_NEW_LOCALE on the way in and CURRENT_LOCALE_FETCHED on the way out.
    QString locale;
};

struct StatisticsEvent {
    using Type = EventType<StatisticsEvent>;
    static constexpr Type STATISTICS_INIT{"StatisticsEvent.STATISTICS_INIT"};
    static constexpr Type STATISTICS_COMPLETE{"StatisticsEvent.STATISTICS_COMPLETE"};

    Type type;
    StatisticsVO data;
};

} // namespace tavik
