#pragma once

#include "platform/bus/Event.h"

#include <QString>

namespace tavik {

class LevelModel;

struct LevelLoadEvent {
    using Type = EventType<LevelLoadEvent>;
    static constexpr Type BEGIN{"LoadLevelEvent.START"};
    static constexpr Type COMPLETED{"LoadLevelEvent.COMPLETED"};

    Type type;
    int index = -1; ///< Within the active pack.
    const LevelModel* data = nullptr;
};

/// About one position of the letter pool.
struct LetterOptionsEvent {
    using Type = EventType<LetterOptionsEvent>;
    static constexpr Type PICKED{"LetterOptionsEvent.PICKED"};
    static constexpr Type UPDATED{"LetterOptionsEvent.UPDATED"};

    Type type;
    int index = -1;
    QChar label;
};

/// About one position of the answer, the space between two words counted.
struct LetterSelectionsEvent {
    using Type = EventType<LetterSelectionsEvent>;
    static constexpr Type CLEARED{"LetterSelectionsEvent.CLEARED"};
    static constexpr Type UPDATED{"LetterSelectionsEvent.UPDATED"};

    Type type;
    int index = -1;
    QChar data;
    bool isHintChange = false;
};

/// A full answer row and its verdict. Only CORRECT fills the fields that describe the level.
struct AnswerEvent {
    using Type = EventType<AnswerEvent>;
    static constexpr Type FILLED{"AnswerEvent.FILLED"};
    static constexpr Type CORRECT{"AnswerEvent.CORRECT"};
    static constexpr Type PARTIALLY_CORRECT{"AnswerEvent.PARTIALLY_CORRECT"};
    static constexpr Type INCORRECT{"AnswerEvent.INCORRECT"};

    Type type;
    int vibrationState = -1;
    int index = -1;
    bool isLastLevel = false;
    QString description;
    int packIndex = -1;
    int difficulty = 0;
};

/// A change of one level's progress that has to be saved.
struct StatusEvent {
    using Type = EventType<StatusEvent>;
    static constexpr Type OPTION_STATE_UPDATED{"StatusEvent.OPTION_STATE_UPDATED"};
    static constexpr Type CLUE_ONE_STATUS_UPDATED{"StatusEvent.CLUE_ONE_STATUS_UPDATED"};
    static constexpr Type CLUE_TWO_STATUS_UPDATED{"StatusEvent.CLUE_TWO_STATUS_UPDATED"};
    static constexpr Type COMPLETION_STATUS_UPDATED{"StatusEvent.COMPLETION_STATUS_UPDATED"};
    static constexpr Type RENDER_STRING_UPDATED{"StatusEvent.RENDER_STRING_UPDATED"};

    Type type;
    QString packName;
    QString levelName;
    QString content;
};

} // namespace tavik
