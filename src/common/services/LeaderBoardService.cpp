/*
 * Passes sign-in, scores and the display of the leaderboard to whichever game service the device
 * supports. Each operation looks the service up afresh, so nothing about the choice is stored.
 */
#include "common/services/LeaderBoardService.h"

#include "vos/ConfigVO.h"

namespace tavik {

// Without a supported service the callback is dropped and never runs, so a caller must not wait
// for it.
void LeaderBoardService::authenticate(Callback onSignedIn) {
    const auto board = supportedBoard();
    if (!board)
        return;
    if (board->service.isSignedIn())
        onSignedIn();
    else
        board->service.signIn(std::move(onSignedIn));
}

void LeaderBoardService::submitScore(Callback onSubmitted, int score) {
    if (const auto board = supportedBoard())
        board->service.submitScore(board->id, score, std::move(onSubmitted));
}

void LeaderBoardService::displayLeaderboard() {
    if (const auto board = supportedBoard())
        board->service.showLeaderboard(board->id);
}

// The order decides: where both services are supported, the first one wins. The id travels with
// its service, so a score cannot go to one service under the other's id.
std::optional<LeaderBoardService::Board> LeaderBoardService::supportedBoard() const {
    if (outside.googleGames->isSupported())
        return Board{*outside.googleGames, ConfigVO::GOOGLE_LEADERBOARD_ID};
    if (outside.gameCenter->isSupported())
        return Board{*outside.gameCenter, ConfigVO::GAMECENTER_LEADERBOARD_ID};
    return std::nullopt;
}

} // namespace tavik
