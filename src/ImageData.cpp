/*
 * Turns pack and level indices into resource paths: indices 2 and 5 give "P2L5" and, among others,
 * :/levels/small/P2L5.png.
 */
#include "ImageData.h"

#include <QFile>

namespace tavik::ImageData {

QString key(int packIndex, int levelIndex) {
    return QString("P%1L%2").arg(packIndex).arg(levelIndex);
}

std::optional<Entry> find(const QString& key) {
    Entry entry{":/levels/small/" + key + ".png", ":/levels/large/" + key + ".png"};
    // The small file alone decides whether there is an entry.
    if (!QFile::exists(entry.smallFile))
        return std::nullopt;
    return entry;
}

} // namespace tavik::ImageData
