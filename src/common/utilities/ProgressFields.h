#pragma once

#include "common/events/PlayEvents.h"
#include "common/utilities/PackedField.h"
#include "common/vos/GameDataVO.h"
#include "common/vos/LevelStatusVO.h"

#include <optional>
#include <variant>

namespace tavik {

/// One of the per-level fields of the saved record, all of which PROGRESS_FIELDS lists.
struct ProgressField {
    /// A bit for each level, or a 16-bit word of flags.
    enum class Width { Bit, Word };

    /// What announces a change of one level's entry. Nothing changes the answer state once the record
    /// is made.
    std::optional<StatusEvent::Type> change;
    QString GameDataVO::*field;
    Width width;
    /// The field's member in the status file.
    const char* name;
    /// What a newly made record takes from each level's progress.
    std::variant<bool LevelStatusVO::*, QString LevelStatusVO::*> source;

    /// Writes one level's value, in the form that its announcement carries: "true" for a set bit, or
    /// the flags of a word.
    void put(PackedField& packed, int position, const QString& content) const;
    QString contentOf(const LevelStatusVO& level) const;
};

inline constexpr ProgressField PROGRESS_FIELDS[] = {
    {StatusEvent::COMPLETION_STATUS_UPDATED, &GameDataVO::completionStatus, ProgressField::Width::Bit,
     "completionStatus", &LevelStatusVO::isCompleted},
    {StatusEvent::CLUE_ONE_STATUS_UPDATED, &GameDataVO::clueOneStatus, ProgressField::Width::Bit,
     "clueOneStatus", &LevelStatusVO::clueOneStatus},
    {StatusEvent::CLUE_TWO_STATUS_UPDATED, &GameDataVO::clueTwoStatus, ProgressField::Width::Bit,
     "clueTwoStatus", &LevelStatusVO::clueTwoStatus},
    {StatusEvent::OPTION_STATE_UPDATED, &GameDataVO::optionsState, ProgressField::Width::Word, "optionsState",
     &LevelStatusVO::optionsState},
    {std::nullopt, &GameDataVO::answerState, ProgressField::Width::Word, "answerState",
     &LevelStatusVO::answerState},
    {StatusEvent::RENDER_STRING_UPDATED, &GameDataVO::renderString, ProgressField::Width::Word,
     "renderString", &LevelStatusVO::renderString},
};

/// The field that an announcement of a level's change is about, which must be one of them.
const ProgressField& progressFieldChangedBy(StatusEvent::Type change);

} // namespace tavik
