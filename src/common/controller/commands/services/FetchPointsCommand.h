#pragma once

#include "common/events/ServiceEvents.h"
#include "common/model/LevelPacksModel.h"
#include "common/model/MemCacheModel.h"
#include "common/services/LeaderBoardService.h"
#include "common/utilities/GameDataDecoder.h"
#include "platform/bus/Command.h"

namespace tavik {

/// Submits the points earned so far, and asks for the board once they are confirmed.
class FetchPointsCommand : public Command<StatsEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    int buildTotalPointsCount();
    void onScoreSubmitted();

    LevelPacksModel& levelPacksModel = inject<LevelPacksModel>();
    MemCacheModel& inMemoryState = inject<MemCacheModel>();
    const GameDataDecoder decoder{inMemoryState.fetchGameDataState()};
    LeaderBoardService& leaderBoardService = inject<LeaderBoardService>();
};

} // namespace tavik
