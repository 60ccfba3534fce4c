/*
 * Counts the boxes that differ from the solution and turns that number into one of three verdicts.
 * Each run adds a guess try whatever the verdict, while only a fully correct row completes the
 * level and earns hints.
 */
#include "common/controller/commands/play/ValidateAnswerCommand.h"

#include "common/utilities/Arithmetic.h"
#include "vos/ConfigVO.h"

#include <numeric>

namespace tavik {

namespace {

/// How many wrong letters still make an answer of this length almost right.
int tolerance(int length) {
    // Lengths 5 to 8 allow one wrong letter, 9 to 13 two and 14 to 16 three. Other lengths allow
    // none.
    if (length <= 4 || length >= 17)
        return 0;
    if (length <= 8)
        return 1;
    return length <= 13 ? 2 : 3;
}

} // namespace

void ValidateAnswerCommand::execute() {
    const int vibrationState = inMemoryState.vibrationState();
    const int wrongLetters = countWrongLetters();
    inMemoryState.setGuessTriesCount(saturatedSum(inMemoryState.guessTriesCount(), 1));

    if (wrongLetters == 0) {
        levelModel.updateCompletionStatus(true);
        inMemoryState.earnHints(ConfigVO::BONUS_HINT);
        dispatch(levelModel.correctAnswerEvent(vibrationState));
    } else if (wrongLetters <= tolerance(levelModel.answerSize())) {
        dispatch(AnswerEvent{AnswerEvent::PARTIALLY_CORRECT, vibrationState});
    } else {
        dispatch(AnswerEvent{AnswerEvent::INCORRECT, vibrationState});
    }
}

// Adds 1 for each position that differs, so CAR against CAT gives 1. The walk ends with the
// answer, so the solution must be at least as long.
int ValidateAnswerCommand::countWrongLetters() const {
    const QString& answer = levelModel.answer;
    return std::inner_product(answer.begin(), answer.end(), levelModel.solution.cbegin(), 0, std::plus(),
                              std::not_equal_to());
}

} // namespace tavik
