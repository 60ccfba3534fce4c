/*
 * Submits the player's points as a score and asks for the leaderboard from the submission's
 * callback, not before.
 */
#include "common/controller/commands/services/FetchPointsCommand.h"

#include "common/model/ContentWalk.h"

namespace tavik {

void FetchPointsCommand::execute() {
    leaderBoardService.submitScore(holdFor(&FetchPointsCommand::onScoreSubmitted), buildTotalPointsCount());
}

// Recounted from the content and the saved record on each call, so no running total has to be kept
// in step.
int FetchPointsCommand::buildTotalPointsCount() {
    return countPoints(levelPacksModel.levels(), decoder).earned;
}

void FetchPointsCommand::onScoreSubmitted() {
    dispatch(LeaderboardEvent{LeaderboardEvent::SHOW_LEADERBOARD});
}

} // namespace tavik
