/*
 * Picks the source of the game's record at start and after a reset. An existing current file is
 * only announced with GAME_DATA_FOUND, while an older file or an empty storage leads to a new
 * record, sent out with GAME_DATA_CREATED. Both ways of making a record share buildRecord(), which
 * asks the XML parser for earlier progress. The checks run from the newest file to the oldest, so
 * a current record wins over an older one left beside it.
 */
#include "common/controller/commands/storage/LoadGameCommand.h"

#include "common/utilities/DateText.h"
#include "common/utilities/LevelKey.h"
#include "vos/ConfigVO.h"

namespace tavik {

// Lets the start of the application run this command as if INITIALIZE_DATA had come with empty
// content, so storage is searched rather than passed over.
LoadGameCommand::LoadGameCommand(Injector& injector, const ContextEvent&)
    : Command(injector, {GameEvent::INITIALIZE_DATA}) {}

void LoadGameCommand::execute() {
    if (std::holds_alternative<FreshStart>(event.content))
        startAfresh();
    else if (fileSystem.existsElseReserve(ConfigVO::GAMEDATA_FILE))
        dispatch(GameEvent{GameEvent::GAME_DATA_FOUND});
    else if (fileSystem.existsElseReserve(ConfigVO::GAMEDATA_FILE_UPTO_V1500))
        convertOlderFile();
    // An older file out of reach has just kept the run apart, where an earlier such run left its record.
    else if (fileSystem.isKeptApart() && fileSystem.existsElseReserve(ConfigVO::GAMEDATA_FILE))
        dispatch(GameEvent{GameEvent::GAME_DATA_FOUND});
    else
        startAfresh();
}

void LoadGameCommand::startAfresh() {
    inMemoryState.noteMadeAfresh();
    dispatch(GameEvent{GameEvent::GAME_DATA_CREATED, buildRecord()});
    // The date follows GAME_DATA_CREATED because that event puts the new record in memory; set
    // earlier, it would belong to the state being replaced.
    inMemoryState.setFirstRunInfo(DateText::write(runtime.now().date()));
}

void LoadGameCommand::convertOlderFile() {
    // Loading can itself switch the run to its own files, so the flag is noted first and compared
    // afterwards.
    const bool wasApart = fileSystem.isKeptApart();
    const StoredFile older = fileSystem.loadStoredFile(ConfigVO::GAMEDATA_FILE_UPTO_V1500);
    if (fileSystem.isKeptApart() != wasApart) {
        execute(); // Out of reach after all: the run decides again among its own files.
        return;
    }
    // The reader finds the encoding in the bytes: some older files are in UTF-16.
    if (!xmlParser.initGameStats(older.content)) {
        fileSystem.setAside(ConfigVO::GAMEDATA_FILE_UPTO_V1500);
        startAfresh();
        return;
    }
    const GameDataVO record = buildRecord();
    dispatch(GameEvent{GameEvent::GAME_DATA_CREATED, record});
    // isSaved() reads the files back, so the queued saves have to be written first. The older file
    // is deleted only when both new ones hold the expected text; otherwise it stays and the
    // progress is not lost.
    pendingSaves.writeOut();
    if (isSaved(record))
        fileSystem.deleteFileAsync(ConfigVO::GAMEDATA_FILE_UPTO_V1500);
}

bool LoadGameCommand::isSaved(const GameDataVO& record) const {
    // Compares whole texts, so this must use the same formatting calls as SaveGameDataCommand; a
    // difference in form alone would keep the older file.
    return fileSystem.loadWritableFile(ConfigVO::GAMEDATA_FILE) == jsonParser.formLevelsStatus(record) &&
           fileSystem.loadWritableFile(ConfigVO::GAMEDATA_INDEX_FILE) ==
               jsonParser.formLevelsMapping(record.indexMap);
}

GameDataVO LoadGameCommand::buildRecord() {
    // One list is made for each pack up front, so a pack without levels still keeps its place and
    // later packs do not shift.
    std::vector<std::vector<LevelStatusVO>> packs(levelPacksModel.totalPacks());
    for (int packIndex = 0; packIndex < levelPacksModel.totalPacks(); ++packIndex) {
        for (const LevelRecord& level : levelPacksModel.getPackAt(packIndex))
            packs[packIndex].push_back(statusOf(level.packName, level.answer));
    }
    GameDataVO record = encoder.buildAndGetEncodedGameState(packs);
    record.version = ConfigVO::CURRENT_VERSION;
    record.soundState = ConfigVO::INITIAL_SOUND_STATE;
    record.vibrationState = ConfigVO::INITIAL_VIBRATION_STATE;
    record.hintsCount =
        xmlParser.hasVersionSupport() ? xmlParser.currentHintsCount() : ConfigVO::INITIAL_HINTS_COUNT;
    record.currentLocale = runtime.language();
    return record;
}

LevelStatusVO LoadGameCommand::statusOf(const QString& packName, const QString& answer) const {
    LevelStatusVO status{.packLevelName = packLevelName(packName, answer)};
    // Without version support the older progress tells only whether a level was completed, so the
    // clues, options and render string keep their defaults.
    if (xmlParser.hasVersionSupport()) {
        status.isCompleted = xmlParser.isLevelCompleted(packName, answer);
        status.clueOneStatus = xmlParser.getClueOneStatus(packName, answer);
        status.clueTwoStatus = xmlParser.getClueTwoStatus(packName, answer);
        status.optionsState = xmlParser.getOptionsState(packName, answer);
        status.renderString = xmlParser.getRenderString(packName, answer);
    } else {
        status.isCompleted = xmlParser.isLevelCompletedPreviously(packName, answer);
    }
    return status;
}

} // namespace tavik
