/*
 * Reads the pack documents from the embedded resources when getInstance is first called and keeps
 * them for the rest of the run.
 */
#include "LevelData.h"

#include "platform/runtime/Files.h"

namespace tavik {

LevelData::LevelData() {
    // Index 0 reads level1.xml; value() throws if a document is absent.
    for (int index = 0; index < PACK_COUNT; ++index)
        packs[index] = readFile(":/levels/" + getPackName(index) + ".xml").value();
}

const LevelData& LevelData::getInstance() {
    static const LevelData instance;
    return instance;
}

QString LevelData::getPackName(int index) {
    return index >= 0 && index < PACK_COUNT ? "level" + QString::number(index + 1) : QString();
}

} // namespace tavik
