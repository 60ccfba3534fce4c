#pragma once

#include "common/view/skins/ScreenSkins.h"
#include "platform/ui/controls/Picture.h"

namespace tavik {

/// A bar along the bottom of a screen. What it covers takes no taps.
class Footer : public Picture {
    Q_OBJECT

public:
    explicit Footer(const BackgroundSkin& skinClass = FooterSkin)
        : Picture(skinClass.drawing(), skinClass.bounds()) {
        setY(applicationArea().height() - height());
        setTakesInput(true);
    }
};

/// The footer of the two lists.
class MobileFooter : public Footer {
public:
    MobileFooter() : Footer(MobileFooterSkin) {}
};

} // namespace tavik
