/*
 * Plays levels by sending events and reading the replies, with no screen involved. Queries go
 * through ask(), which needs the answer before the dispatch returns; openLevel() and type() only
 * send, and solve() joins the two with the open level's own solution.
 */
#include "driver/BusPlayer.h"

#include <stdexcept>

namespace tavik {

std::vector<PackSummaryVO> BusPlayer::packs() const {
    return ask(LevelPacksLoadEvent{LevelPacksLoadEvent::BEGIN}, LevelPacksLoadEvent::COMPLETE).data;
}

std::vector<LevelSummaryVO> BusPlayer::openPack(int packIndex) const {
    return ask(LevelPackLoadEvent{LevelPackLoadEvent::BEGIN, packIndex}, LevelPackLoadEvent::COMPLETE).data;
}

StatisticsVO BusPlayer::statistics() const {
    return ask(StatisticsEvent{StatisticsEvent::STATISTICS_INIT}, StatisticsEvent::STATISTICS_COMPLETE).data;
}

int BusPlayer::solvedCount() const {
    return ask(SolvedTavikEvent{SolvedTavikEvent::LOAD_BEGIN}, SolvedTavikEvent::LOAD_COMPLETED).data;
}

void BusPlayer::openLevel(int packIndex, int index) const {
    // The level event carries no pack, so the pack has to be opened first.
    openPack(packIndex);
    send(LevelLoadEvent{LevelLoadEvent::BEGIN, index});
}

void BusPlayer::type(const QString& letters) const {
    for (const QChar letter : letters) {
        if (letter == u' ')
            continue;
        // Looked up again for each letter, so that a pick's effect on the pool counts for the
        // next. Letters before a missing one are already picked when this throws.
        const auto slot = static_cast<int>(level().options.indexOf(letter));
        if (slot < 0)
            throw std::runtime_error("The pool cannot spell " + letters.toStdString());
        send(LetterOptionsEvent{LetterOptionsEvent::PICKED, slot});
    }
}

void BusPlayer::solve(int packIndex, int index) const {
    openLevel(packIndex, index);
    type(level().solution);
}

void BusPlayer::solveUpTo(int total) const {
    // Nothing here bounds the packs, so the content must hold `total` levels. With 3 solved and a
    // total of 5, two unsolved tiles are played.
    for (int packIndex = 0; solvedCount() < total; ++packIndex) {
        for (const LevelSummaryVO& tile : openPack(packIndex)) {
            if (!tile.isCompleted && solvedCount() < total)
                solve(packIndex, tile.index);
        }
    }
}

} // namespace tavik
