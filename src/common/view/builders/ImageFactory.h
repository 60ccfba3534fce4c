#pragma once

#include "ImageSet.h"
#include "platform/runtime/OnePerRun.h"

#include <optional>

namespace tavik {

/// Finds pictures by key. An unknown key gives nothing, which an element shows as nothing.
class ImageFactory : public OnePerRun<ImageFactory> {
public:
    ImageFactory();

    /// From the set for the screen's shape.
    static const Drawing* getImageClass(const QString& key);
    static std::optional<SoundEffect> getSound(const QString& key);

    /// From ImageData, which is the same on both shapes.
    static const Drawing* getLevelPicture(const QString& key);

private:
    const ImageSet reference;
    std::map<QString, Drawing> levelPictures;
};

} // namespace tavik
