/*
 * Changes the level in play and dispatches an event after each change, so listeners find the new
 * value already in the fields. Changes of letters go out as letter events, and changes to be saved
 * go through one helper that names the level by its pack and solution.
 */
#include "common/model/LevelModel.h"

#include "vos/ConfigVO.h"

namespace tavik {

bool LevelModel::isAnswerSpaceFilled() const {
    return !answer.contains(ConfigVO::BLANK);
}

AnswerEvent LevelModel::correctAnswerEvent(int vibrationState) const {
    return {AnswerEvent::CORRECT, vibrationState, index, isLastLevel, description(), packIndex, difficulty};
}

void LevelModel::updateAnswerSpaceAt(int position, QChar letter, bool isHintChange, bool validate) {
    answer[position] = letter;
    dispatch(LetterSelectionsEvent{LetterSelectionsEvent::UPDATED, position, letter, isHintChange});
    // The test comes after the listeners to the letter event have run, so it also sees any box
    // that they changed.
    if (validate && isAnswerSpaceFilled())
        dispatch(AnswerEvent{AnswerEvent::FILLED});
}

void LevelModel::updateOptionsAt(int position, QChar letter) {
    options[position] = letter;
    dispatch(LetterOptionsEvent{LetterOptionsEvent::UPDATED, position, letter});
}

void LevelModel::updateOptionsStateAt(int position, QChar letter) {
    // Only a blank marks the position as removed. With another letter the pool changes and the
    // flag stays as it was, but the state is announced either way.
    if (letter == ConfigVO::BLANK)
        optionsState[position] = u'1';
    updateOptionsAt(position, letter);
    announce(StatusEvent::OPTION_STATE_UPDATED, optionsState);
}

void LevelModel::markRenderStringAt(int position) {
    // Marked before the letter goes in, because that letter may fill the last box and run the
    // answer check inside the next call, which must already find the position revealed. The render
    // string is announced only after that check has ended.
    renderString[position] = u'1';
    updateAnswerSpaceAt(position, solution.at(position), /*isHintChange=*/true);
    announce(StatusEvent::RENDER_STRING_UPDATED, renderString);
}

void LevelModel::updateCompletionStatus(bool completed) {
    updateFlag(isCompleted, completed, StatusEvent::COMPLETION_STATUS_UPDATED);
}

void LevelModel::updateClueOneStatus(bool bought) {
    updateFlag(clueOneStatus, bought, StatusEvent::CLUE_ONE_STATUS_UPDATED);
}

void LevelModel::updateClueTwoStatus(bool bought) {
    updateFlag(clueTwoStatus, bought, StatusEvent::CLUE_TWO_STATUS_UPDATED);
}

void LevelModel::announce(StatusEvent::Type type, const QString& content) const {
    dispatch(StatusEvent{type, packName, solution, content});
}

// Announces even when the value stays the same.
void LevelModel::updateFlag(bool& flag, bool value, StatusEvent::Type type) {
    flag = value;
    announce(type, value ? "true" : "false");
}

} // namespace tavik
