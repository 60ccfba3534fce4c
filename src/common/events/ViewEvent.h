/*
 * Gives all views one event struct for input, with a type for what happened and two optional
 * details. The storage and service commands listen for other structs, so a click reaches them only
 * when a mediator dispatches one of those, such as a SettingsEvent with RESET_GAME_DATA. A new
 * kind of input needs its own type here, since index and locale alone do not say what was touched.
 */
#pragma once

#include "platform/bus/Event.h"

#include <QString>

namespace tavik {

/// Something the player did. A view raises it on itself, and only its own mediator hears it.
struct ViewEvent {
    using Type = EventType<ViewEvent>;
    static constexpr Type KEYPAD_CLICKED{"ViewEvent.KEYPAD_CLICKED"};
    static constexpr Type LETTERBOX_CLICKED{"ViewEvent.LETTERBOX_CLICKED"};
    static constexpr Type PREVIOUS_CLICKED{"ViewEvent.PREVIOUS_CLICKED"};
    static constexpr Type NEXT_CLICKED{"ViewEvent.NEXT_CLICKED"};
    static constexpr Type HINT_CLICKED{"ViewEvent.HINT_CLICKED"};
    static constexpr Type HINT_BOX_OK_CLICKED{"ViewEvent.HINT_BOX_OK_CLICKED"};
    static constexpr Type PLACEHOLDER_CLICKED{"ViewEvent.PLACEHOLDER_CLICKED"};
    static constexpr Type SOCIAL_DIALOGBOX_CLICKED{"ViewEvent.SOCIAL_DIALOGBOX_CLICKED"};
    static constexpr Type PLAYBUTTON_CLICKED{"ViewEvent.PLAYBUTTON_CLICKED"};
    static constexpr Type SETTINGS_BUTTON_CLICKED{"ViewEvent.SETTINGS_BUTTON_CLICKED"};
    static constexpr Type STATISTICS_BUTTON_CLICKED{"ViewEvent.STATISTICS_BUTTON_CLICKED"};
    static constexpr Type LEADERBOARD_BUTTON_CLICKED{"ViewEvent.LEADERBOARD_BUTTON_CLICKED"};
    static constexpr Type LEVELPACK_CLICKED{"ViewEvent.LEVELPACK_CLICKED"};
    static constexpr Type LEVEL_SELECTED{"ViewEvent.LEVEL_SELECTED"};
    static constexpr Type SOUND_BUTTON_CLICKED{"ViewEvent.SOUND_BUTTON_CLICKED"};
    static constexpr Type VIBRATION_BUTTON_CLICKED{"ViewEvent.VIBRATION_BUTTON_CLICKED"};
    static constexpr Type RESET_BUTTON_CLICKED{"ViewEvent.RESET_BUTTON_CLICKED"};
    static constexpr Type NEW_LOCALE_SELECTED{"ViewEvent.NEW_LOCALE_SELECTED"};
    static constexpr Type FB_LIKE_BUTTON_CLICKED{"ViewEvent.FB_LIKE_BUTTON_CLICKED"};
    static constexpr Type OFFERWALL_BUTTON_CLICKED{"ViewEvent.OFFERWALL_BUTTON_CLICKED"};
    static constexpr Type VIEW_ACTIVATED{"ViewEvent.VIEW_ACTIVATED"};

    Type type;
    // Its meaning depends on the type. The default of -1 lies below any position counted from
    // zero, so an event without an index cannot be taken for one about the first item.
    int index = -1;
    // Empty unless the view sets it.
    QString locale;
};

} // namespace tavik
