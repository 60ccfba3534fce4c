/*
 * Answers setting requests from memory, stores changed settings there, and carries out the reset.
 * Loads reply with an event of their own and a new locale is confirmed with NEW_LOCALE_SAVED, but
 * saving sound or vibration sends no reply.
 */
#include "common/controller/commands/storage/SettingsCommand.h"

#include "common/events/HintEvents.h"
#include "vos/ConfigVO.h"

namespace tavik {

void SettingsCommand::execute() {
    if (event.type == SettingsEvent::LOAD_SAVED_SOUND_STATE) {
        dispatch(SettingsEvent{SettingsEvent::SOUND_STATE_LOADED, inMemoryState.soundState()});
    } else if (event.type == SettingsEvent::LOAD_SAVED_LOCALE) {
        dispatch(SettingsEvent{.type = SettingsEvent::CURRENT_LOCALE_FETCHED,
                               .locale = inMemoryState.currentLocale()});
    } else if (event.type == SettingsEvent::FETCH_SETTINGS_DATA) {
        // Packs both switches into one number: sound counts 2 and vibration 1, so sound on with
        // vibration off gives 2, and both on give 3. A state of zero or below counts as off.
        const int switches =
            (inMemoryState.soundState() > 0 ? 2 : 0) + (inMemoryState.vibrationState() > 0 ? 1 : 0);
        dispatch(SettingsEvent{SettingsEvent::SETTINGS_DATA_FETCHED, switches});
    } else if (event.type == SettingsEvent::SAVE_CURRENT_SOUND_STATE) {
        inMemoryState.setSoundState(event.data);
    } else if (event.type == SettingsEvent::SAVE_CURRENT_VIBRATION_STATE) {
        inMemoryState.setVibrationState(event.data);
    } else if (event.type == SettingsEvent::SAVE_NEW_LOCALE) {
        inMemoryState.setCurrentLocale(event.locale);
        dispatch(SettingsEvent{SettingsEvent::NEW_LOCALE_SAVED});
    } else if (event.type == SettingsEvent::RESET_GAME_DATA) {
        resetGameData();
    }
}

void SettingsCommand::resetGameData() {
    // The older file goes first: left alone in storage, it would be converted at the next start.
    pendingSaves.remove(ConfigVO::GAMEDATA_FILE_UPTO_V1500);
    pendingSaves.remove(ConfigVO::GAMEDATA_FILE);
    // FreshStart skips the search through storage, so no file there can bring the old progress
    // back. The two updates come after it, so that hints() gives the count of the new record.
    dispatch(GameEvent{GameEvent::INITIALIZE_DATA, FreshStart()});
    dispatch(HintEvent{HintEvent::UPDATED, inMemoryState.hints()});
    dispatch(SolvedTavikEvent{SolvedTavikEvent::UPDATED});
}

} // namespace tavik
