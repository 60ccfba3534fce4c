#pragma once

#include <QString>

#include <optional>

namespace tavik {

/// How an answer is spread over its two rows of boxes, and which box shows which of its positions.
class LineBreak {
public:
    static constexpr int MAX_LETTERS_LINE = 9;

    /// Row 0 is the upper one.
    struct Place {
        int row = 0;
        int element = 0;

        bool operator==(const Place&) const = default;
    };

    LineBreak() = default;
    explicit LineBreak(const QString& answer);

    /// The answer is cut at half its length, wherever that falls, and a mark ends the upper row.
    bool hasEnterMark() const { return kind == Kind::WithEnter; }

    int evaluateLetterBoxIndexForModel(Place place) const;
    /// Nothing for the space at which the answer breaks between two words.
    std::optional<Place> evaluateLetterBoxIndexForView(int position) const;

private:
    enum class Kind { None, WithEnter, WithoutEnter };

    int secondRowStart() const { return upperRowIndexBound + (kind == Kind::WithoutEnter ? 2 : 1); }

    Kind kind = Kind::None;
    int upperRowIndexBound = -1; ///< The last position in the upper row.
};

} // namespace tavik
