#pragma once

#include "common/events/ProgressEvents.h"
#include "common/model/LevelPacksModel.h"
#include "common/model/MemCacheModel.h"
#include "common/utilities/GameDataDecoder.h"
#include "platform/bus/Command.h"
#include "platform/runtime/Runtime.h"

namespace tavik {

/// Works out the figures of the statistics screen.
class StatisticsCommand : public Command<StatisticsEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    int countOpenPacks() const;
    int countFullySolvedPacks() const;
    /// A record without a readable date gets today's.
    QDate firstRunDate();
    QString daysSince(QDate firstRun) const;

    LevelPacksModel& levelPacksModel = inject<LevelPacksModel>();
    MemCacheModel& inMemoryState = inject<MemCacheModel>();
    const GameDataDecoder decoder{inMemoryState.fetchGameDataState()};
    Runtime& runtime = inject<Runtime>();
};

} // namespace tavik
