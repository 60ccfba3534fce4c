#pragma once

#include "common/events/HintEvents.h"
#include "common/model/LevelModel.h"
#include "common/model/MemCacheModel.h"
#include "platform/bus/Command.h"
#include "platform/runtime/Runtime.h"

namespace tavik {

/// Takes up to three letters that the answer does not need out of the pool. Free when there are none.
class RemoveLetterHintCommand : public Command<RemoveLetterHintEvent> {
public:
    using Command::Command;
    void execute() override;

private:
    QList<int> findExtraPositions() const;
    void shuffle(QList<int>& positions);

    LevelModel& levelModel = inject<LevelModel>();
    MemCacheModel& inMemoryState = inject<MemCacheModel>();
    Runtime& runtime = inject<Runtime>();
};

} // namespace tavik
