#pragma once

#include <string_view>

namespace tavik {

/// Which edition of the game this build is, and so which variants the screens show.
class GameType {
public:
    /// The screens take their franchise variants: the franchise layout rows and numbered pack titles.
    static constexpr bool isFranchise() { return edition == "zoruz"; }
    /// The flag quiz goes without the second clue's button.
    static constexpr bool isFlagFranchise() { return edition == "zoruz"; }

private:
    static constexpr std::string_view edition = "zoruz";
};

} // namespace tavik
