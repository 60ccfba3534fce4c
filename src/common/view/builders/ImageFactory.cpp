#include "common/view/builders/ImageFactory.h"

#include "ImageData.h"
#include "common/view/art/Illustrations.h"
#include "common/view/builders/MobileAspects.h"

namespace tavik {

// Not a slip: the sets are named the other way round from the layout tables, so tall screens show ImageLow.
ImageFactory::ImageFactory() : reference(MobileAspects::isAspectRatioHigh() ? ImageLow() : ImageHigh()) {}

const Drawing* ImageFactory::getImageClass(const QString& key) {
    const auto& pictures = getInstance().reference.pictures;
    const auto entry = pictures.find(key);
    return entry != pictures.end() ? &entry->second : nullptr;
}

std::optional<SoundEffect> ImageFactory::getSound(const QString& key) {
    const auto& sounds = getInstance().reference.sounds;
    const auto entry = sounds.find(key);
    return entry != sounds.end() ? std::optional(entry->second) : std::nullopt;
}

const Drawing* ImageFactory::getLevelPicture(const QString& key) {
    const auto files = ImageData::find(key);
    if (!files)
        return nullptr;
    return &getInstance()
                .levelPictures.try_emplace(key, art::flag(files->smallFile, files->largeFile))
                .first->second;
}

} // namespace tavik
