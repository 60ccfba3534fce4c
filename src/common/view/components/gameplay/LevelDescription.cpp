/*
 * Stacks the clue text and the icon and sizes the element to hold both, so that its owner can lay
 * out around its height. It starts hidden and with no height; setText() gives it its size, and
 * fadeIn() animates it but does not make it visible.
 */
#include "common/view/components/gameplay/LevelDescription.h"

#include "common/view/art/Palette.h"
#include "common/view/builders/ImageFactory.h"
#include "common/view/skins/Skin.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Timeline.h"

namespace tavik {

namespace {

constexpr LabelStyle TEXT =
    LabelStyle{StyleValues::HELVETICA_FONT, ofWidth(0.04, 0.034), art::INK}.wrapping();
constexpr Metric TEXT_WIDTH = ofWidth(0.92);
constexpr Metric ICON_WIDTH = ofWidth(0.13125, 0.132815);
constexpr Metric ICON_HEIGHT = ofWidth(0.13125, 0.1276);

constexpr Timing FADE_IN{.at = 1, .seconds = 0.5};
constexpr qreal FADE_IN_DEPTH = -50;

} // namespace

LevelDescription::LevelDescription()
    : Element({0, 0, applicationArea().width(), 0}),
      levelDescriptionSpan(add<Label>("levelDescriptionSpan", TEXT, QRectF(0, 0, TEXT_WIDTH, 0))),
      wikiImage(add<Picture>("wikiImage", ImageFactory::getImageClass("IMG_SPR_WIKI"),
                             QRectF(0, 0, ICON_WIDTH, ICON_HEIGHT))) {
    levelDescriptionSpan.centreHorizontally();
    wikiImage.centreHorizontally();
    wikiImage.onTap([this] {
        // The address is read at the tap, so setLink() may be called at any time before it.
        if (!wikiImageLink.isEmpty())
            Runtime::getInstance().openAddress(QUrl(wikiImageLink));
    });
    hide();
}

void LevelDescription::setText(const QString& text) {
    // The flag lets the first call through even when the text equals what the label already holds.
    // Otherwise the icon would keep its initial place and the element its zero height.
    if (isLaidOut && text == levelDescriptionSpan.text())
        return;
    isLaidOut = true;
    levelDescriptionSpan.setText(text);
    // The order matters: the icon's place follows from the label's height, and the element's
    // height from the icon's. A label 120 high with an icon 40 high gives an element of 160.
    levelDescriptionSpan.takeHeightOfText();
    wikiImage.setY(levelDescriptionSpan.height());
    setSize({width(), wikiImage.geometry().bottom()});
}

void LevelDescription::fadeIn() {
    Timeline::create(*this)
        .from(*this, Properties::ALPHA, 0, FADE_IN)
        .from(*this, Properties::Z, FADE_IN_DEPTH, FADE_IN)
        .play();
}

} // namespace tavik
