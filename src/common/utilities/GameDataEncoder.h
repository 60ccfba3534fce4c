#pragma once

#include "common/vos/GameDataVO.h"
#include "common/vos/LevelStatusVO.h"

#include <vector>

namespace tavik {

/// Writes the per-level fields of the saved record. The update operations change nothing: they return
/// the field's new text, for the caller to store.
class GameDataEncoder {
public:
    /// A record with its index and its six per-level fields, from one list of levels for each pack.
    GameDataVO buildAndGetEncodedGameState(const std::vector<std::vector<LevelStatusVO>>& packs) const;

    void initializeGameDataState(const GameDataVO& state) { record = state; }

    QString updateAndGetEncodedCompletionStatus(const QString& packName, const QString& answer,
                                                const QString& content) const;
    QString updateAndGetEncodedClueOneStatus(const QString& packName, const QString& answer,
                                             const QString& content) const;
    QString updateAndGetEncodedClueTwoStatus(const QString& packName, const QString& answer,
                                             const QString& content) const;
    QString updateAndGetEncodedOptionsState(const QString& packName, const QString& answer,
                                            const QString& content) const;
    QString updateAndGetEncodedRenderString(const QString& packName, const QString& answer,
                                            const QString& content) const;

private:
    QString withBit(const QString& field, const QString& key, const QString& content) const;
    QString withFlags(const QString& field, const QString& key, const QString& content) const;

    GameDataVO record;
};

} // namespace tavik
