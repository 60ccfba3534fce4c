#pragma once

#include "platform/runtime/Runtime.h"

namespace tavik {

/// An embedded sound.
struct SoundEffect {
    const char* file;

    void play() const { Runtime::getInstance().playSound(file); }
};

} // namespace tavik
