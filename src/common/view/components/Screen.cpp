/*
 * Gives a screen the application's area and lays the skin's picture behind it, widened to fill the
 * side bands. The constructor and the rendering ahead take their size from the same helper, so
 * they must go on sharing it to agree.
 */
#include "common/view/components/Screen.h"

#include "common/view/builders/LayoutFactory.h"
#include "platform/ui/Stage.h"
#include "platform/ui/controls/Picture.h"

namespace tavik {

namespace {

/// A window wider than the application shows the background on either side of it too.
QRectF spreadIntoBands(const QRectF& bounds) {
    // With an application from 0 to 640 and bands from -100 to 740, the box grows by 100 on both
    // sides.
    const QRectF bands = applicationAreaWithBands();
    return bounds.adjusted(bands.left(), 0, bands.right() - applicationArea().right(), 0);
}

} // namespace

Screen::Screen(const BackgroundSkin& skinClass) : View(applicationArea()) {
    add<Picture>("bkg", skinClass.drawing(), spreadIntoBands(skinClass.bounds()));
}

void Screen::renderBackgroundAhead(const BackgroundSkin& skinClass) {
    Picture::renderAhead(*skinClass.drawing(), spreadIntoBands(skinClass.bounds()).size());
}

Navigator& Screen::navigator() {
    return Stage::getInstance().navigator();
}

QRectF Screen::areaUnderHeader() const {
    return boundingRect().adjusted(0, LayoutFactory::headerHeight, 0, 0);
}

} // namespace tavik
