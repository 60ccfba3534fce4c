/*
 * Lays out a counter as a picture with two left-aligned labels, a title and a value, which differ
 * in font size and place. The setters skip empty texts, so a caller without a new text can't blank
 * a label. The next value is worked out from the text that the value label holds, as no number is
 * stored beside it.
 */
#include "common/view/components/bars/HeaderItem.h"

#include "common/view/builders/ImageFactory.h"
#include "common/view/builders/LayoutFactory.h"
#include "common/view/skins/Skin.h"

namespace tavik {

using namespace LayoutFactory;

namespace {

constexpr Metric RIGHT_MARGIN = ofWidth(0.008);

constexpr LabelStyle styleOfSize(Metric fontSize) {
    return LabelStyle{StyleValues::HERO_FONT, fontSize, StyleValues::WHITE_COLOR}.aligned(
        StyleValues::ALIGN_LEFT);
}

} // namespace

HeaderItem::HeaderItem(const char* backgroundImage)
    : Picture(ImageFactory::getImageClass(backgroundImage),
              {headerItemXPos, 0, headerItemWidth, headerItemHeight}),
      title(add<Label>(
          "itemTitle", styleOfSize(headerItemTitleFontSize),
          QRectF(headerItemTitleXPos, headerItemTitleYPos, headerItemTitleWidth, headerItemTitleHeight))),
      value(add<Label>(
          "itemValue", styleOfSize(headerItemValueFontSize),
          QRectF(headerItemValueXPos, headerItemValueYPos, headerItemValueWidth, headerItemValueHeight))) {
    // The room runs from the label's own left edge to the margin at the picture's right edge,
    // whatever the width of the label's box.
    for (Label* label : {&title, &value})
        label->setRoom(width() - label->x() - RIGHT_MARGIN);
}

void HeaderItem::setItemTitle(const QString& text) {
    if (!text.isEmpty())
        title.setText(text);
}

void HeaderItem::setItemValue(const QString& text) {
    if (!text.isEmpty())
        value.setText(text);
}

void HeaderItem::prepareNextValue() const {
    bool isNumber = false;
    // From "12" it prepares "13" in the label's present colour. An empty text or one such as
    // "3/10" isn't a number, and nothing is prepared.
    const int number = value.text().toInt(&isNumber);
    if (isNumber)
        value.prepareText(QString::number(number + 1), value.style().color);
}

} // namespace tavik
