/*
 * Builds both picture sets through one helper, so they differ only in the proportions of the
 * drawings and share the click sound.
 */
#include "ImageSet.h"

#include "common/view/art/InterfaceArt.h"
#include "common/view/constants/Sounds.h"

namespace tavik {

namespace {

ImageSet drawnFor(art::Proportions proportions) {
    return {art::interfaceDrawings(proportions), {{"BUTTON_CLICK_SOUND", Sounds::buttonClickSound}}};
}

} // namespace

ImageSet ImageHigh() {
    return drawnFor(art::Proportions::Wide);
}

ImageSet ImageLow() {
    return drawnFor(art::Proportions::Tall);
}

} // namespace tavik
