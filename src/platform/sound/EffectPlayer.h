#pragma once

#include "platform/runtime/SoundPlayer.h"

#include <QTimer>

#include <map>
#include <memory>

class QSoundEffect;

namespace tavik {

/// Plays each effect through a sound effect of Qt's, made when the effect is first played.
class EffectPlayer : public SoundPlayer {
public:
    EffectPlayer();
    ~EffectPlayer() override;

    void play(const QString& file, double volume) override;

private:
    std::map<QString, std::unique_ptr<QSoundEffect>> effects;
    QTimer quiet;
};

} // namespace tavik
