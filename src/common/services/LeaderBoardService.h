#pragma once

#include "platform/bus/Actor.h"
#include "platform/outside/OutsideServices.h"

#include <optional>

namespace tavik {

/// The game's one leaderboard, at Google Play Games where the device offers it and otherwise at Game
/// Center. With neither, every operation ends in silence.
class LeaderBoardService : public Actor {
public:
    using Actor::Actor;

    /// Calls back at once when the player is signed in already.
    void authenticate(Callback onSignedIn);
    void submitScore(Callback onSubmitted, int score);
    void displayLeaderboard();

private:
    struct Board {
        GameService& service;
        QString id;
    };
    std::optional<Board> supportedBoard() const;

    OutsideServices& outside = inject<OutsideServices>();
};

} // namespace tavik
