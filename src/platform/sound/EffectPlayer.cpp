#include "platform/sound/EffectPlayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace tavik {

EffectPlayer::EffectPlayer() {
    // A finished effect sometimes keeps its stream open, which would wake the application for ever.
    quiet.setSingleShot(true);
    quiet.setInterval(std::chrono::seconds(3));
    quiet.callOnTimeout([this] {
        for (const auto& [file, effect] : effects)
            effect->stop();
    });
}

EffectPlayer::~EffectPlayer() = default;

void EffectPlayer::play(const QString& file, double volume) {
    // Without a device QSoundEffect warns and then claims to be playing for ever.
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;
    auto& effect = effects[file];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl("qrc" + file));
    }
    effect->setVolume(static_cast<float>(volume));
    effect->stop();
    effect->play();
    quiet.start();
}

} // namespace tavik

extern "C" Q_DECL_EXPORT tavik::SoundPlayer* tavikMakeSoundPlayer() {
    return new tavik::EffectPlayer;
}
