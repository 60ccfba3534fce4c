#include "common/view/components/Screen.h"

#include "common/view/builders/LayoutFactory.h"
#include "platform/ui/Stage.h"
#include "platform/ui/controls/Picture.h"

namespace tavik {

Screen::Screen(const BackgroundSkin& skinClass) : View(applicationArea()) {
    add<Picture>("bkg", skinClass.drawing(), skinClass.bounds());
}

Navigator& Screen::navigator() {
    return Stage::getInstance().navigator();
}

QRectF Screen::areaUnderHeader() const {
    return boundingRect().adjusted(0, LayoutFactory::headerHeight, 0, 0);
}

} // namespace tavik
