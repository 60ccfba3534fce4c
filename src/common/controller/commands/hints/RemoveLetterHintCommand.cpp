/*
 * Blanks a few pool letters that the solution has no use for, picked at random, and charges for
 * the hint only if it found some. The completion event goes out either way and says whether there
 * was anything to remove.
 */
#include "common/controller/commands/hints/RemoveLetterHintCommand.h"

#include "vos/ConfigVO.h"

namespace tavik {

namespace {

constexpr int MOST_LETTERS_REMOVED = 3;

} // namespace

void RemoveLetterHintCommand::execute() {
    QList<int> extras = findExtraPositions();
    if (!extras.isEmpty()) {
        shuffle(extras);
        // When fewer extras are left than the limit, mid returns just those.
        for (const int position : extras.mid(0, MOST_LETTERS_REMOVED))
            levelModel.updateOptionsStateAt(position, ConfigVO::BLANK);
        inMemoryState.spendHints(ConfigVO::HINTS_REQUIRED[ConfigVO::REMOVE_LETTER_HINT_INDEX]);
    }
    dispatch(RemoveLetterHintEvent{RemoveLetterHintEvent::COMPLETED, !extras.isEmpty()});
}

// Crosses pool letters off a copy of the solution one at a time, so repeated letters are counted
// properly. With solution ABA and pool ACBAA, two As and the B are claimed, and positions 1 and 4
// are returned.
QList<int> RemoveLetterHintCommand::findExtraPositions() const {
    QString unclaimed = levelModel.solution;
    QList<int> extras;
    for (int position = 0; position < levelModel.options.size(); ++position) {
        const QChar letter = levelModel.getOptionsCharAt(position);
        if (letter == ConfigVO::BLANK)
            continue;
        if (const qsizetype match = unclaimed.indexOf(letter); match >= 0)
            unclaimed.remove(match, 1);
        else
            extras.append(position);
    }
    return extras;
}

void RemoveLetterHintCommand::shuffle(QList<int>& positions) {
    // The last place is never drawn as a partner, so this is not quite a uniform shuffle.
    const auto partners = static_cast<double>(positions.size() - 1);
    for (qsizetype i = 0; i < positions.size(); ++i)
        positions.swapItemsAt(i, static_cast<qsizetype>(runtime.random() * partners));
}

} // namespace tavik
