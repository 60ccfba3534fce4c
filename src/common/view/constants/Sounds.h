#pragma once

#include "platform/runtime/SoundEffect.h"

/// The build synthesises these with the script in assets/sounds.
namespace tavik::Sounds {

inline constexpr SoundEffect buttonClickSound{":/sounds/button_click.wav"};
inline constexpr SoundEffect LetterFilled{":/sounds/letter_filled.wav"};
inline constexpr SoundEffect LetterRemoved{":/sounds/letter_removed.wav"};
inline constexpr SoundEffect RightAnswer{":/sounds/right_answer.wav"};
inline constexpr SoundEffect WrongAnswer{":/sounds/wrong_answer.wav"};
inline constexpr SoundEffect ExplosionSound{":/sounds/explosion.wav"};

} // namespace tavik::Sounds
