/*
 * Packs level progress into the base64 fields of a record, for all levels at once or for one entry
 * of one field. A full build numbers the levels itself, while an update takes the number from the
 * snapshot's index.
 */
#include "common/utilities/GameDataEncoder.h"

#include "common/utilities/LevelKey.h"

#include <array>
#include <ranges>

namespace tavik {

GameDataVO
GameDataEncoder::buildAndGetEncodedGameState(const std::vector<std::vector<LevelStatusVO>>& packs) const {
    std::array<PackedField, std::size(PROGRESS_FIELDS)> fields;
    GameDataVO built;
    // Runs on across packs: after a pack of 3 levels, the next pack starts at position 3.
    int position = 0;
    for (const LevelStatusVO& level : std::views::join(packs)) {
        built.indexMap[levelKey(level.packLevelName)] = position;
        for (std::size_t row = 0; row < fields.size(); ++row)
            PROGRESS_FIELDS[row].put(fields[row], position, PROGRESS_FIELDS[row].contentOf(level));
        ++position;
    }
    for (std::size_t row = 0; row < fields.size(); ++row)
        built.*PROGRESS_FIELDS[row].field = fields[row].toBase64();
    return built;
}

QString GameDataEncoder::updateAndGetEncoded(const ProgressField& field, const QString& packName,
                                             const QString& answer, const QString& content) const {
    // Starts from the snapshot, so two updates of one field do not add up.
    PackedField packed(record.*field.field);
    field.put(packed, record.positionOf(levelKey(packName, answer)), content);
    return packed.toBase64();
}

} // namespace tavik
