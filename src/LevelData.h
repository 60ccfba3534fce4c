#pragma once

#include <QByteArray>
#include <QString>

#include <array>

namespace tavik {

/// The embedded level documents, one for each pack.
class LevelData {
public:
    static constexpr int PACK_COUNT = 7;

    static const LevelData& getInstance();

    /// "level1" to "level7"; empty for any other index.
    static QString getPackName(int index);

    std::array<QByteArray, PACK_COUNT> packs;

private:
    LevelData();
};

} // namespace tavik
