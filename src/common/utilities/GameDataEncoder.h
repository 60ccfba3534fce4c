#pragma once

#include "common/utilities/ProgressFields.h"
#include "common/vos/GameDataVO.h"
#include "common/vos/LevelStatusVO.h"

#include <utility>
#include <vector>

namespace tavik {

/// Writes the per-level fields of the saved record. An update changes nothing: it returns the field's
/// new text, for the caller to store.
class GameDataEncoder {
public:
    GameDataEncoder() = default;
    /// Updates start from this snapshot of the record.
    explicit GameDataEncoder(GameDataVO state) : record(std::move(state)) {}

    /// A record with its index and its per-level fields, from one list of levels for each pack.
    GameDataVO buildAndGetEncodedGameState(const std::vector<std::vector<LevelStatusVO>>& packs) const;

    /// The field with one level's entry replaced by the content of that level's announcement.
    QString updateAndGetEncoded(const ProgressField& field, const QString& packName, const QString& answer,
                                const QString& content) const;

private:
    GameDataVO record;
};

} // namespace tavik
