/*
 * Lays out the free-hints screen: a banner, the offerwall part and the like button, all inside a
 * scroller under the header. The constructor builds everything once, and taps only raise events.
 * Positions come in as places on the screen, and addText and addButton convert them into places in
 * the scrolled content. The banner is the exception, being given in content coordinates from the
 * start.
 */
#include "common/view/components/screens/IAPView.h"

#include "common/events/ViewEvent.h"
#include "common/utilities/StringLocaliserUtility.h"
#include "common/view/art/Illustrations.h"
#include "common/view/art/Palette.h"
#include "common/view/components/bars/MobileHeader.h"
#include "common/view/constants/ResourceStrings.h"
#include "common/view/constants/Sounds.h"
#include "common/view/skins/ScreenSkins.h"
#include "platform/ui/Stage.h"

namespace tavik {

using namespace LayoutFactory;

namespace {

constexpr Qt::Alignment TOP_LEFT = Qt::AlignLeft | Qt::AlignTop;
constexpr LabelStyle TITLE =
    LabelStyle{StyleValues::HERO_FONT, iapHintPackTitleFont, art::BLUE}.aligned(StyleValues::ALIGN_LEFT);
constexpr LabelStyle DESCRIPTION =
    LabelStyle{StyleValues::SEGOE_PRINT, iapHintPackDescFont, {0xA6, 0xA6, 0xA6}}.aligned(TOP_LEFT);
constexpr LabelStyle PRICE =
    LabelStyle{StyleValues::HELVETICA_REGULAR, iapTapjoyPriceFont, StyleValues::BLACK_COLOR}.aligned(
        Qt::AlignHCenter | Qt::AlignTop);

constexpr Metric BANNER_GAP = ofWidth(0.05);
constexpr Metric CAPTION_GAP = ofWidth(0.03);
constexpr Metric FB_TITLE_ROOM = ofWidth(0.9);
constexpr Metric PADDING_BOTTOM = ofWidth(0.05);

/// A heading that is long in some language pushes the caption on its right aside, into the caption's own
/// room.
void keepClearOf(const Label& heading, Label& caption) {
    // The right edge of the caption's box stays where it is and only the left edge moves. If the
    // heading's text ends at 300 and the gap is 20, clear is 320; a caption box from 280 to 600
    // whose text starts at 310 becomes a box from 320, 280 wide.
    const qreal clear = heading.x() + heading.textRect().right() + CAPTION_GAP;
    if (const QRectF box = caption.geometry(); box.x() + caption.textRect().left() < clear)
        caption.setGeometry({clear, box.y(), box.right() - clear, box.height()});
}

} // namespace

// IapContainer is initialised from scroller.content() in the class, so scroller must stay declared
// before it.
IAPView::IAPView() : Screen(IAPViewSkin), scroller(add<Scroller>("scroller", areaUnderHeader())) {
    add<MobileHeader>("IAPHeader", localised("iapScreen.title"));
    scroller.setBackground(art::WHITE);
    scroller.setPaddingBottom(PADDING_BOTTOM);
    // The title's place counts from the top of the screen, so the header's height is taken off
    // before the gap that separates banner and title.
    IapContainer.add<Picture>("banner", &art::freeHintsBanner(),
                              QRectF(0, 0, width(), iapOfferWallTitleY - headerHeight - BANNER_GAP));
    createOfferWall();
    createFacebook();

    // Each activation of the stage is reported as an activation of this view. Passing this as the
    // context ends the connection when the view is destroyed; without it the stage could call into
    // a deleted view.
    connect(&Stage::getInstance(), &Stage::activated, this,
            [this] { raise(ViewEvent{ViewEvent::VIEW_ACTIVATED}); });
}

void IAPView::createOfferWall() {
    const Label& title =
        addText("TapjoyTitle", TITLE,
                {iapOfferWallTitleX, iapOfferWallTitleY, iapOfferWallTitleWidth, iapOfferWalTitleHeight},
                localised(ResourceStrings::IAP_TAPJOY_TITLE));
    // The title has to exist before its caption, because its measured text decides how far the
    // caption moves. Both sit in the same container, so their x values can be compared directly.
    keepClearOf(title,
                addText("TapjoyDesc", DESCRIPTION,
                        {iapOfferWallDescX, iapOfferWallDescY, iapOfferWallDescWidth, iapOfferWallDescHeight},
                        localised(ResourceStrings::IAP_TAPJOY_DESC)));
    addButton("TapjoyBtn", OfferWallButtonSkin, {IapTapjoyBtnX, IapTapjoyBtnY}).onTap([this] {
        raise(ViewEvent{ViewEvent::OFFERWALL_BUTTON_CLICKED});
    });
    addText("TapjoyPrice", PRICE,
            {IapTapjoyPriceX, IapTapjoyPriceY, iapHintPackTitleWidth, iapHintPackTitleHeight},
            localised(ResourceStrings::IAP_TAPJOY_PRICE));
}

void IAPView::createFacebook() {
    addText("FbTitle", TITLE, {IapFbTitleX, IapFbTitleY, iapFbTitleWidth, iapFbTitleHeight}, "Like us on Fb")
        .setRoom(FB_TITLE_ROOM);
    addButton("FbLikeBtn", IAPLikeOnFBSkin, {IapFbLikeBtnX, FbLikeBtnY}).onTap([this] {
        raise(ViewEvent{ViewEvent::FB_LIKE_BUTTON_CLICKED});
    });
}

Label& IAPView::addText(const char* name, const LabelStyle& style, const QRectF& box, const QString& text) {
    // With the scroller at (0, 100), a box at (40, 300) on the screen lands at (40, 200) in the
    // content.
    return IapContainer.add<Label>(name, style, box.translated(-scroller.pos()), text);
}

Button& IAPView::addButton(const char* name, const ImageButtonSkin& skinClass, QPointF position) {
    auto& button = IapContainer.add<Button>(name, skinClass, Sounds::buttonClickSound);
    button.setPos(position - scroller.pos());
    return button;
}

} // namespace tavik
