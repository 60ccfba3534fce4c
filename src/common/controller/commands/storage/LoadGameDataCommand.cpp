#include "common/controller/commands/storage/LoadGameDataCommand.h"

#include "common/utilities/LevelKey.h"
#include "vos/ConfigVO.h"

#include <QStringList>

#include <utility>

namespace tavik {

namespace {

/// Gives every level that the index lacks the next free position. Nothing when the index cannot be
/// trusted: a position lies out of range or is used twice.
std::optional<LevelIndex> completed(LevelIndex index, const QStringList& keys) {
    QStringList missing = keys;
    missing.removeIf([&](const QString& key) { return index.contains(key); });

    QList<bool> taken(index.size() + missing.size(), false);
    for (const int position : std::as_const(index)) {
        if (position < 0 || position >= taken.size() || std::exchange(taken[position], true))
            return std::nullopt;
    }
    qsizetype position = -1;
    for (const QString& key : missing) {
        position = taken.indexOf(false, position + 1);
        index[key] = static_cast<int>(position);
    }
    return index;
}

} // namespace

void LoadGameDataCommand::execute() {
    const bool wasApart = fileSystem.isKeptApart();
    auto record = jsonParser.parseLevelsStatus(fileSystem.loadWritableFile(ConfigVO::GAMEDATA_FILE));
    if (!record && fileSystem.isKeptApart() != wasApart) {
        // Out of reach after all: the run goes on from its own files, if an earlier one left them.
        dispatch(GameEvent{GameEvent::INITIALIZE_DATA});
        return;
    }
    if (!record) {
        // A file that could not be read at all stays where it is.
        fileSystem.setAside(ConfigVO::GAMEDATA_FILE);
        dispatch(GameEvent{GameEvent::INITIALIZE_DATA, FreshStart()});
        return;
    }
    record->indexMap = loadIndex();
    inMemoryState.initializeGameDataState(*record);
    // A conversion cut short leaves the older file, whose progress the record holds once it is on the disk.
    if (fileSystem.peekStoredFile(ConfigVO::GAMEDATA_FILE_UPTO_V1500).state == StoredFile::State::Read &&
        fileSystem.awaitWrites())
        fileSystem.deleteFileAsync(ConfigVO::GAMEDATA_FILE_UPTO_V1500);
}

LevelIndex LoadGameDataCommand::loadIndex() {
    QStringList keys;
    for (const LevelRecord& level : levelPacksModel.levels())
        keys.append(levelKey(level.packName, level.answer));

    const StoredFile file = fileSystem.peekStoredFile(ConfigVO::GAMEDATA_INDEX_FILE);
    const auto stored = jsonParser.parseLevelsMapping(QString::fromUtf8(file.content));
    auto index = stored ? completed(*stored, keys) : std::nullopt;
    if (!index)
        index = completed({}, keys);
    // One out of reach is left alone, and made anew from the content at every start until it can be read.
    if (index != stored && file.state != StoredFile::State::OutOfReach)
        fileSystem.saveWritableFile(ConfigVO::GAMEDATA_INDEX_FILE, jsonParser.formLevelsMapping(*index));
    return *index;
}

} // namespace tavik
