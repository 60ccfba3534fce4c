#pragma once

#include <QString>

namespace tavik {

/// Plays the embedded sound effects. It lives in a module of its own that the runtime loads for the first
/// sound: the sound system and the libraries under it would cost every start several milliseconds and
/// megabytes, and a player who keeps the sound off never needs them.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    /// At a volume from 0 to 1, cutting short the effect's last play.
    virtual void play(const QString& file, double volume) = 0;
};

/// The name under which the module exports a function that makes its player, of this type.
inline constexpr auto MAKE_SOUND_PLAYER = "tavikMakeSoundPlayer";
using MakeSoundPlayer = SoundPlayer* (*)();

} // namespace tavik
