/*
 * Builds a notice over the application area from a background, an info picture, three labels, a
 * button and a close mark. The constructor gives the parts fixed boxes from width-based metrics
 * and then shifts them as one block, so the placing does not depend on texts or pictures that the
 * setters supply later. Taps and the back key all end in close(), whose flag says whether the
 * notice was committed.
 */
#include "common/view/components/dialogs/FullScreenDialogBox.h"

#include "common/view/builders/ImageFactory.h"
#include "common/view/constants/Sounds.h"
#include "common/view/skins/DialogSkins.h"

#include <algorithm>

namespace tavik {

namespace {

constexpr Metric INFO_SIDE = ofWidth(0.515, 0.4296875);
constexpr Metric INFO_Y = ofWidth(0.34875, 0.29036458);
constexpr Metric CLOSE_SIDE = ofWidth(0.13625, 0.11328125);
constexpr Metric CLOSE_X = ofWidth(0.825, 0.7864583);
constexpr Metric CLOSE_Y = ofWidth(0.1, 0.08072916);

/// The button's y counts from a frame that puts it under the texts.
constexpr Metric BUTTON_FRAME_Y = ofWidth(0.43, 0.25);
constexpr Metric BUTTON_Y = ofWidth(0.7625, 0.7622);

struct Text {
    LabelStyle style;
    Metric y;
    qreal heightInFontSizes = 1.25;
};

constexpr Metric TEXT_ROOM = ofWidth(0.92);
constexpr Text TITLE{{StyleValues::HERO_FONT, ofWidth(0.09375, 0.078125), StyleValues::WHITE_COLOR},
                     ofWidth(0.2175, 0.186197916)};
constexpr Text SUMMARY{{StyleValues::HERO_FONT, ofWidth(0.06875, 0.057292), StyleValues::WHITE_COLOR},
                       ofWidth(0.8875, 0.74739583)};
constexpr Text DESCRIPTION{
    LabelStyle{StyleValues::HELVETICA_FONT, ofWidth(0.046875, 0.0390625), art::MIST}.wrapping(),
    ofWidth(1.02, 0.8489583), 2.5};

Label& addText(Element& dialog, const char* name, const Text& text) {
    const QRectF box(0, text.y, dialog.width(), text.heightInFontSizes * text.style.fontSize);
    auto& label = dialog.add<Label>(name, text.style, box);
    label.setRoom(TEXT_ROOM);
    return label;
}

} // namespace

FullScreenDialogBox::FullScreenDialogBox()
    : PopUp(applicationArea()),
      bkgPopup(add<Picture>("bkgPopup", ImageFactory::getImageClass("BKG_FULL_POP_UP"),
                            applicationAreaWithBands())),
      sprInfo(add<Picture>("sprInfo", nullptr, QRectF(0, INFO_Y, INFO_SIDE, INFO_SIDE))),
      txtTitle(addText(*this, "txtTitle", TITLE)),
      txtSummary(addText(*this, "txtSummary", SUMMARY)),
      txtDescription(addText(*this, "txtDescription", DESCRIPTION)),
      btnContinue(add<Button>("btnContinue", FullScreenDialogButtonSkin, Sounds::buttonClickSound)) {
    add<Picture>("sprClose", ImageFactory::getImageClass("SPR_POPUP_CLOSE"),
                 QRectF(CLOSE_X, CLOSE_Y, CLOSE_SIDE, CLOSE_SIDE));
    sprInfo.centreHorizontally();
    btnContinue.centreHorizontally();
    btnContinue.setY(BUTTON_FRAME_Y + BUTTON_Y);
    // A phone taller than the layout moves the notice down to its middle as far as the extra height allows,
    // and keeps the close mark in its corner.
    const std::initializer_list<Element*> notice{&sprInfo, &txtTitle, &txtSummary, &txtDescription,
                                                 &btnContinue};
    // Starts as a null rectangle, which the union ignores, so the block covers just the parts of
    // the notice.
    QRectF block;
    for (const Element* part : notice)
        block |= part->geometry();
    const qreal extra = heightBeyondDesign();
    const qreal designMiddle = (applicationArea().height() - extra) / 2;
    // Half of the extra height keeps the block where it was relative to the middle, and the rest
    // makes up for a block that sits above it. In an area 570 high with 90 extra, the design's
    // middle is 240; a block centred at 210 drops by 45 + 30 = 75 to 285, the middle of the area.
    // The clamp keeps the drop between 45 and 90.
    const qreal drop = extra / 2 + std::clamp(designMiddle - block.center().y(), 0.0, extra / 2);
    for (Element* part : notice)
        part->moveBy(0, drop);

    btnContinue.onTap([this] { close(true); });
    bkgPopup.onTap([this] { close(false); });
}

bool FullScreenDialogBox::handleKey(int key) {
    // Keys other than back are reported as not handled.
    if (key != Qt::Key_Back)
        return false;
    close(true);
    return true;
}

} // namespace tavik
