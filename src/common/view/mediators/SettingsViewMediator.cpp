/*
 * Puts the player's settings into force and sends them off to be saved. Sound and language take
 * effect here at once, whereas vibration is only passed on for saving. The labels change after the
 * new language is reported as saved.
 */
#include "common/view/mediators/SettingsViewMediator.h"

namespace tavik {

void SettingsViewMediator::onRegister() {
    addViewListener(ViewEvent::SOUND_BUTTON_CLICKED, [this](const ViewEvent& event) {
        updateSoundStatus(event.index);
        dispatch(SettingsEvent{SettingsEvent::SAVE_CURRENT_SOUND_STATE, event.index});
    });
    addViewListener(ViewEvent::VIBRATION_BUTTON_CLICKED, [this](const ViewEvent& event) {
        dispatch(SettingsEvent{SettingsEvent::SAVE_CURRENT_VIBRATION_STATE, event.index});
    });
    addViewListener(ViewEvent::NEW_LOCALE_SELECTED, [this](const ViewEvent& event) {
        // Must come before the save: updateAllLabels runs on NEW_LOCALE_SAVED and needs the new
        // language by then.
        setNewLocale(event.locale);
        dispatch(SettingsEvent{.type = SettingsEvent::SAVE_NEW_LOCALE, .locale = event.locale});
    });
    forward(ViewEvent::RESET_BUTTON_CLICKED, SettingsEvent{SettingsEvent::RESET_GAME_DATA});
    forward(ViewEvent::FB_LIKE_BUTTON_CLICKED, FbLikeEvent{FbLikeEvent::FB_LIKE_CLICKED});

    addContextListener(SettingsEvent::NEW_LOCALE_SAVED, [this] { view.updateAllLabels(); });
    addContextListener(FbLikeEvent::FB_AUTHENTICATED, [this] { facebookService.displayFbPage(); });
    leadToStatistics();
    leadToLeaderboard();
    toastWhenOffline();
}

} // namespace tavik
