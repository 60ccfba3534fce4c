#pragma once

#include "platform/runtime/SoundEffect.h"
#include "platform/ui/rendering/Drawing.h"

#include <QString>

#include <map>

namespace tavik {

/// The interface's pictures and its click sound, by key.
struct ImageSet {
    std::map<QString, Drawing> pictures;
    std::map<QString, SoundEffect> sounds;
};

// The two sets have the same keys. Their names run opposite to the layout tables': tall screens show
// ImageLow, and all others ImageHigh.
ImageSet ImageHigh();
ImageSet ImageLow();

} // namespace tavik
