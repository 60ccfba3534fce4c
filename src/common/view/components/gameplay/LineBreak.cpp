#include "common/view/components/gameplay/LineBreak.h"

#include <QStringList>

namespace tavik {

namespace {

/// A place between two words where an answer of so many words may break.
struct Candidate {
    int words;
    int wordsInUpperRow;
    /// Whether the space at the break counts towards the length of the lower row.
    bool spaceCounts;
};

/// In order of preference.
constexpr Candidate CANDIDATES[] = {
    {2, 1, true}, {3, 2, false}, {3, 1, true}, {4, 2, true}, {4, 1, true}, {4, 3, true},
};
constexpr int MOST_WORDS = 4;

/// The length of the upper row, when there is a break between words that leaves both rows short enough.
std::optional<int> breakBetweenWords(const QStringList& words, int length) {
    for (const Candidate& candidate : CANDIDATES) {
        if (candidate.words != words.size())
            continue;
        const auto upper = static_cast<int>(words.first(candidate.wordsInUpperRow).join(u' ').size());
        const int lower = length - upper - (candidate.spaceCounts ? 0 : 1);
        if (upper <= LineBreak::MAX_LETTERS_LINE && lower <= LineBreak::MAX_LETTERS_LINE)
            return upper;
    }
    return std::nullopt;
}

} // namespace

LineBreak::LineBreak(const QString& answer) {
    const QStringList words = answer.split(u' ');
    const auto length = static_cast<int>(answer.size());
    if (words.size() > MOST_WORDS)
        return; // Every box goes into the lower row.

    const int longestUnbroken = words.size() == MOST_WORDS ? MAX_LETTERS_LINE - 1 : MAX_LETTERS_LINE;
    if (length <= longestUnbroken) {
        upperRowIndexBound = length - 1;
    } else if (const auto upperLength = breakBetweenWords(words, length)) {
        kind = Kind::WithoutEnter;
        upperRowIndexBound = *upperLength - 1;
    } else {
        kind = Kind::WithEnter;
        upperRowIndexBound = length / 2 - 1;
    }
}

int LineBreak::evaluateLetterBoxIndexForModel(Place place) const {
    return place.row == 0 ? place.element : place.element + secondRowStart();
}

std::optional<LineBreak::Place> LineBreak::evaluateLetterBoxIndexForView(int position) const {
    if (position <= upperRowIndexBound)
        return Place{0, position};
    if (position >= secondRowStart())
        return Place{1, position - secondRowStart()};
    return std::nullopt;
}

} // namespace tavik
