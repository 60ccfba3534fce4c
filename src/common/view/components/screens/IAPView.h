#pragma once

#include "common/view/components/Screen.h"
#include "platform/ui/controls/Scroller.h"

namespace tavik {

/// The free-hints screen: the way to the offerwall, and a like button.
class IAPView : public Screen {
    Q_OBJECT

public:
    IAPView();

private:
    void createOfferWall();
    void createFacebook();

    // Both take places on the screen, and put their part into the content that scrolls under the header.
    Label& addText(const char* name, const LabelStyle& style, const QRectF& box, const QString& text);
    Button& addButton(const char* name, const ImageButtonSkin& skinClass, QPointF position);

    Scroller& scroller;
    Element& IapContainer = scroller.content();
};

} // namespace tavik
