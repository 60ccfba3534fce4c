/*
 * Declares the runtime that works on the actual device, with the sound player and its volume as
 * its only state.
 */
#pragma once

#include "platform/runtime/Runtime.h"
#include "platform/runtime/SoundPlayer.h"

#include <memory>

namespace tavik {

/// The real device, as Qt presents it.
class SystemRuntime : public Runtime {
public:
    SystemRuntime();
    ~SystemRuntime() override;

    QDir storageDirectory() const override;
    QDateTime now() const override;
    QString language() const override;
    double random() override;
    void setVolume(double volume) override;
    void playSound(const QString& file) override;
    void openAddress(const QUrl& address) override;
    void copyPicture(const QByteArray& png) override;
    void exit() override;

private:
    double globalVolume = 1;
    std::unique_ptr<SoundPlayer> sounds;
    // Tells a player not yet looked for from one that could not be loaded, as sounds is null in
    // both cases.
    bool hasLookedForSounds = false;
};

} // namespace tavik
