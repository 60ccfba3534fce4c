/*
 * Wires the home screen's buttons to the screens and services behind them, and asks for the saved
 * sound state and language as soon as it is registered. Settings open only when their data has
 * been fetched, while the pack list opens at once.
 */
#include "common/view/mediators/HomeViewMediator.h"

#include "common/view/components/screens/LevelPacksView.h"
#include "common/view/components/screens/SettingsView.h"

namespace tavik {

void HomeViewMediator::onRegister() {
    relay(ApplicationInitEvent::INITIALIZE_RATE_BOX);
    addViewListener(ViewEvent::PLAYBUTTON_CLICKED, [] { Screen::navigator().pushView<LevelPacksView>({}); });
    forward(ViewEvent::SETTINGS_BUTTON_CLICKED, SettingsEvent{SettingsEvent::FETCH_SETTINGS_DATA});
    addContextListener(SettingsEvent::SETTINGS_DATA_FETCHED, [](const SettingsEvent& event) {
        Screen::navigator().pushView<SettingsView>(event.data);
    });
    addContextListener(SettingsEvent::SOUND_STATE_LOADED,
                       [](const SettingsEvent& event) { updateSoundStatus(event.data); });
    addContextListener(SettingsEvent::CURRENT_LOCALE_FETCHED,
                       [](const SettingsEvent& event) { setNewLocale(event.locale); });
    leadToStatistics();
    leadToLeaderboard();
    toastWhenOffline();

    // These requests come after the listeners, because an answer given during the dispatch would
    // otherwise find nobody listening.
    dispatch(SettingsEvent{SettingsEvent::LOAD_SAVED_SOUND_STATE});
    dispatch(SettingsEvent{SettingsEvent::LOAD_SAVED_LOCALE});
}

} // namespace tavik
