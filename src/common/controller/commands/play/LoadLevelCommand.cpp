/*
 * Rebuilds the shared level model for one level of the active pack and then announces it. The
 * content is read first, since the pack name and solution it stores are the keys for looking up
 * the saved progress. The letters are laid out last, from both. An index outside the pack changes
 * nothing and sends no event.
 */
#include "common/controller/commands/play/LoadLevelCommand.h"

#include "vos/ConfigVO.h"

namespace tavik {

void LoadLevelCommand::execute() {
    if (event.index < 0 || event.index >= std::ssize(levelPacksModel.currentPack()))
        return;
    readContent();
    readProgress();
    layOutLetters();
    // The event carries a pointer to the shared model, not a copy, so a listener that keeps it
    // will see later changes.
    dispatch(LevelLoadEvent{.type = LevelLoadEvent::COMPLETED, .data = &levelModel});
}

void LoadLevelCommand::readContent() {
    const auto pack = levelPacksModel.currentPack();
    const LevelRecord& level = pack[event.index];
    levelModel.index = event.index;
    levelModel.solution = level.answer;
    levelModel.options = level.options;
    levelModel.clueOne = level.clueOne;
    levelModel.clueTwo = level.clueTwo;
    levelModel.difficulty = level.difficulty;
    levelModel.wikilink = level.wikilink;
    levelModel.isLastLevel = event.index == std::ssize(pack) - 1;
    levelModel.packIndex = levelPacksModel.activePackId;
    levelModel.packName = levelPacksModel.currentPackName();
}

void LoadLevelCommand::readProgress() {
    const QString& pack = levelModel.packName;
    const QString& level = levelModel.solution;
    levelModel.isCompleted = decoder.getCompletionStatus(pack, level);
    levelModel.renderString = decoder.getRenderString(pack, level);
    levelModel.optionsState = decoder.getOptionsState(pack, level);
    levelModel.clueOneStatus = decoder.getClueOneStatus(pack, level);
    levelModel.clueTwoStatus = decoder.getClueTwoStatus(pack, level);
}

void LoadLevelCommand::layOutLetters() {
    levelModel.answer = levelModel.solution;
    // No box starts with a link, so UpdateAnswerCommand leaves the letters shown at load time
    // where they are.
    levelModel.letterIndexMap.fill(LevelModel::NOT_LINKED, levelModel.answerSize());
    for (int position = 0; position < levelModel.answerSize(); ++position) {
        // In an unsolved level, solution CAT with render string 010 shows only the A. A solved
        // level shows the whole answer.
        if (!levelModel.isCompleted && levelModel.renderString.at(position) == u'0')
            levelModel.answer[position] = ConfigVO::BLANK;
    }
    for (int position = 0; position < ConfigVO::OPTIONS_LENGTH; ++position) {
        // The options were just reset from the content, so positions saved as 1 have to be emptied
        // again.
        if (levelModel.optionsState.at(position) == u'1')
            levelModel.options[position] = ConfigVO::BLANK;
    }
}

} // namespace tavik
