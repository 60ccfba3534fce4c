#pragma once

#include "common/vos/GameDataVO.h"
#include "platform/bus/Actor.h"

namespace tavik {

/// The saved record in memory. Every setter saves it whole; the status file is written once the
/// change that the setter is part of has run to its end.
class MemCacheModel : public Actor {
public:
    using Actor::Actor;

    /// Announces nothing and saves nothing.
    void initializeGameDataState(const GameDataVO& state) { record = state; }
    GameDataVO fetchGameDataState() const { return record; }

    int hints() const { return record.hintsCount; }
    int usedHints() const { return record.usedHints; }
    int guessTriesCount() const { return record.guessTriesCount; }
    int soundState() const { return record.soundState; }
    int vibrationState() const { return record.vibrationState; }
    QString currentLocale() const { return record.currentLocale; }
    QString firstRunInfo() const { return record.firstRunInfo; }
    QString creditReceipt() const { return record.creditReceipt; }
    /// Whether this run made the record afresh, for want of a saved one or at a reset.
    bool isMadeAfresh() const { return madeAfresh; }
    void noteMadeAfresh() { madeAfresh = true; }

    /// Sets one of the per-level fields. The solved flags also have the solved counter announce itself,
    /// before the record is saved.
    void setProgress(QString GameDataVO::*field, const QString& base64);
    void setSoundState(int state) { store(record.soundState, state); }
    void setVibrationState(int state) { store(record.vibrationState, state); }
    void setCurrentLocale(const QString& code) { store(record.currentLocale, code); }
    void setGuessTriesCount(int count) { store(record.guessTriesCount, count); }
    void setUsedHints(int count) { store(record.usedHints, count); }
    void setFirstRunInfo(const QString& date) { store(record.firstRunInfo, date); }
    void setCreditReceipt(const QString& receipt) { store(record.creditReceipt, receipt); }
    void updateHintsCount(int count);

    void earnHints(double amount);
    /// Takes the price less the refund off the counter in one change, and books the full price as used.
    void spendHints(int price, int refund = 0);

private:
    template <class T>
    void store(T& field, const T& value) {
        field = value;
        save();
    }
    void save();

    GameDataVO record;
    bool madeAfresh = false;
};

} // namespace tavik
