#pragma once

#include "platform/bus/Event.h"

#include <QString>

namespace tavik {

/// The price check that comes before every paid hint.
struct ValidateHintRequirementEvent {
    using Type = EventType<ValidateHintRequirementEvent>;
    static constexpr Type BEGIN{"ValidateHintRequirementEvent.BEGIN"};
    static constexpr Type COMPLETED{"ValidateHintRequirementEvent.COMPLETED"};

    Type type;
    int index = 10; ///< The kind of hint; the default is none of them.
    bool isMinHintAvailable = false;
    int callerCheck = -1;    ///< Chosen by the asker and handed back, to tell its replies from others.
    QString metaInformation; ///< "true" for a clue that is already bought.
};

struct CompleteAnswerHintEvent {
    using Type = EventType<CompleteAnswerHintEvent>;
    static constexpr Type BEGIN{"CompleteAnswerHintEvent.BEGIN"};
    static constexpr Type COMPLETED{"CompleteAnswerHintEvent.COMPLETED"};

    Type type;
    int hintsCount = -1;
    int difficulty = 0;
};

struct ShowLetterHintEvent {
    using Type = EventType<ShowLetterHintEvent>;
    static constexpr Type BEGIN{"showLetterHintEvent.BEGIN"};
    static constexpr Type COMPLETED{"showLetterHintEvent.COMPLETED"};

    Type type;
    int index = -1; ///< A position of the answer.
};

struct RemoveLetterHintEvent {
    using Type = EventType<RemoveLetterHintEvent>;
    static constexpr Type BEGIN{"removeLetterHintEvent.BEGIN"};
    static constexpr Type COMPLETED{"removeLetterHintEvent.COMPLETED"};

    Type type;
    bool status = false; ///< Whether there was anything to remove.
};

struct SentenceClueEvent {
    using Type = EventType<SentenceClueEvent>;
    static constexpr Type BEGIN{"SentenceClueEvent.BEGIN"};
    static constexpr Type COMPLETED{"SentenceClueEvent.COMPLETED"};

    Type type;
    int index; ///< The kind of hint.
    QString description;
};

/// About the hint counter.
struct HintEvent {
    using Type = EventType<HintEvent>;
    static constexpr Type LOAD_BEGIN{"HintEvent.LOAD_BEGIN"};
    static constexpr Type LOAD_COMPLETED{"HintEvent.LOAD_COMPLETED"};
    static constexpr Type UPDATED{"HintEvent.UPDATED"};

    Type type;
    int data = -1;
};

} // namespace tavik
