/*
 * Assembles the header from a centred title, a back button that pops the current view, and two
 * counters that share one place. The tavik counter shows first; a tap on either counter swaps
 * them. The counts come from outside through the update methods, and the texts stay in the
 * counters' labels.
 */
#include "common/view/components/bars/MobileHeader.h"

#include "common/view/builders/ImageFactory.h"
#include "common/view/components/Screen.h"
#include "common/view/skins/ScreenSkins.h"

namespace tavik {

using namespace LayoutFactory;

namespace {

constexpr LabelStyle TITLE{StyleValues::HERO_FONT, headerTitleFontSize, StyleValues::BLACK_COLOR};
constexpr Metric TITLE_MARGIN = ofWidth(0.015);

QRectF titleBox() {
    return {(headerWidth - headerTitleWidth) / 2, (headerHeight - headerTitleheight) / 2, headerTitleWidth,
            headerTitleheight};
}

} // namespace

MobileHeader::MobileHeader(const QString& titleText)
    : Picture(ImageFactory::getImageClass("IMG_BKG_HEADER"), {0, 0, headerWidth, headerHeight}),
      title(add<Label>("headerTitle", TITLE, titleBox())),
      hintSummary(add<HintSummary>("hintSummary")),
      tavikSummary(add<TavikSummary>("tavikSummary")) {
    setTakesInput(true);
    // The title is centred, so its room is limited on both sides by the counter at the right. With
    // a header 1000 wide, counters at 800 and a margin of 15, the room is 2 * 785 - 1000 = 570,
    // from 215 to 785.
    title.setRoom(2 * (headerItemXPos - TITLE_MARGIN) - headerWidth);
    setTitleText(titleText);

    const SoundEffect clickSound = ImageFactory::getSound("BUTTON_CLICK_SOUND").value();
    auto& backButton = add<Button>("backButton", HeaderBackButtonSkin, clickSound);
    backButton.setPos(headerBackButtonXPos, headerBackButtonYPos);
    backButton.onTap([] { Screen::navigator().popView(); });

    hintSummary.setItemTitle("hints");
    tavikSummary.setItemTitle("taviks");
    hintSummary.hide(); // Drawn under the other, its colour would show along the rounded edge.
    // The list's type is spelled out because pointers to two different classes give no common type
    // to deduce.
    for (HeaderItem* counter : std::initializer_list<HeaderItem*>{&hintSummary, &tavikSummary}) {
        connect(counter, &Element::pressed, this, [clickSound] { clickSound.play(); });
        counter->onTap([this] { toggleHeaderItems(); });
    }
}

void MobileHeader::setTitleText(const QString& text) {
    if (!text.isEmpty())
        title.setText(text);
}

void MobileHeader::toggleHeaderItems() {
    hintSummary.setVisible(!hintSummary.isVisible());
    // This reads the visibility that the line above has just set, so the order matters: while the
    // header is shown, one counter appears as the other goes.
    tavikSummary.setVisible(!hintSummary.isVisible());
}

// Only the tavik counter is prepared, for a count one higher; the hint counter isn't touched.
void MobileHeader::prepareForASolve() const {
    tavikSummary.prepareNextValue();
}

} // namespace tavik
