#pragma once

#include <string_view>

namespace tavik {

/// Which edition of the game this build is.
class GameType {
public:
    static constexpr bool isFranchise() { return edition == "zoruz"; }
    static constexpr bool isFlagFranchise() { return isFranchise(); }

private:
    static constexpr std::string_view edition = "zoruz";
};

} // namespace tavik
