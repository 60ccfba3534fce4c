/*
 * Changes the record in memory and then dispatches it whole for saving. A change that has an event
 * of its own announces that first, so its listeners run before the record goes out.
 */
#include "common/model/MemCacheModel.h"

#include "common/events/HintEvents.h"
#include "common/events/ProgressEvents.h"
#include "common/utilities/Arithmetic.h"

namespace tavik {

void MemCacheModel::setProgress(QString GameDataVO::*field, const QString& base64) {
    record.*field = base64;
    if (field == &GameDataVO::completionStatus)
        dispatch(SolvedTavikEvent{SolvedTavikEvent::UPDATED});
    save();
}

void MemCacheModel::updateHintsCount(int count) {
    record.hintsCount = count;
    dispatch(HintEvent{HintEvent::UPDATED, count});
    save();
}

void MemCacheModel::earnHints(double amount) {
    updateHintsCount(saturatedSum(hints(), amount));
}

void MemCacheModel::spendHints(int price, int refund) {
    // With 10 hints, a price of 5 and a refund of 2, the counter becomes 7 while the used hints
    // grow by 5. Each of the two calls dispatches the record.
    updateHintsCount(saturatedSum(hints(), refund - price));
    setUsedHints(saturatedSum(usedHints(), price));
}

void MemCacheModel::save() {
    dispatch(GameEvent{GameEvent::GAME_DATA_UPDATED, record});
}

} // namespace tavik
