#pragma once

#include "common/vos/GameDataVO.h"

#include <optional>

namespace tavik {

/// Turns the saved record and its index into the texts of their two files, and back.
class SavedJsonParser {
public:
    /// The record without its index, which is written as null.
    QString formLevelsStatus(const GameDataVO& record) const;
    QString formLevelsMapping(const LevelIndex& index) const;

    /// Nothing unless the text is a JSON object whose members that the record knows have the types of its
    /// fields. A member that is missing or null leaves its field at the default.
    std::optional<GameDataVO> parseLevelsStatus(const QString& text) const;
    /// Nothing unless the text is a JSON object of whole numbers.
    std::optional<LevelIndex> parseLevelsMapping(const QString& text) const;
};

} // namespace tavik
