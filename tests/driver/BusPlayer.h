#pragma once

#include "common/context/TavikContext.h"
#include "common/events/HintEvents.h"
#include "common/events/PlayEvents.h"
#include "common/events/ProgressEvents.h"
#include "common/model/LevelModel.h"
#include "common/model/MemCacheModel.h"
#include "common/vos/GameDataVO.h"

#include <optional>

namespace tavik {

/// Plays over the event bus alone, as the mediators would.
class BusPlayer {
public:
    explicit BusPlayer(TavikContext& context) : context(context) {}

    TavikContext& wiring() const { return context; }

    template <Event E>
    void send(const E& event) const {
        context.eventDispatcher.dispatch(event);
    }

    /// The reply that arrives within the request's own dispatch.
    template <Event Request, Event Reply>
    Reply ask(const Request& request, EventType<Reply> replyType) const {
        std::optional<Reply> reply;
        const auto listening =
            context.eventDispatcher.listen(replyType, [&](const Reply& event) { reply = event; });
        send(request);
        return reply.value();
    }

    template <class T>
    T& singleton() const {
        return *context.injector.getInstance<T>();
    }
    LevelModel& level() const { return singleton<LevelModel>(); }
    MemCacheModel& memory() const { return singleton<MemCacheModel>(); }
    GameDataVO record() const { return memory().fetchGameDataState(); }

    std::vector<PackSummaryVO> packs() const;
    std::vector<LevelSummaryVO> openPack(int packIndex) const;
    StatisticsVO statistics() const;
    int solvedCount() const;

    void openLevel(int packIndex, int index) const;
    /// Picks these letters from the pool; spaces are skipped.
    void type(const QString& letters) const;
    void solve(int packIndex, int index) const;
    /// Solves levels in the content's order until so many are solved.
    void solveUpTo(int total) const;

private:
    TavikContext& context;
};

} // namespace tavik
