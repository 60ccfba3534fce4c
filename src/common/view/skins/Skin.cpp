/*
 * Turns skins into what the toolkit draws, looking up each picture by name at the moment of
 * conversion.
 */
#include "common/view/skins/Skin.h"

#include "common/view/builders/ImageFactory.h"

namespace tavik {

ImageButtonSkin::operator ButtonLook() const {
    // Looked up once and used for the over, down and disabled faces.
    const Drawing* other = ImageFactory::getImageClass(otherFace);
    return {{width, height}, ImageFactory::getImageClass(upFace), other, other, other, label};
}

// The fourth face is the disabled one, which repeats up.
StateButtonSkin::operator ButtonLook() const {
    const Drawing* up = ImageFactory::getImageClass(faces.up);
    return {{width, height},
            up,
            ImageFactory::getImageClass(faces.over),
            ImageFactory::getImageClass(faces.down),
            up,
            label};
}

const Drawing* BackgroundSkin::drawing() const {
    return ImageFactory::getImageClass(picture);
}

} // namespace tavik
