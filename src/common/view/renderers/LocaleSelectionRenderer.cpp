/*
 * Lays out a language row as a square flag followed by its name, all measured from the row's
 * height.
 */
#include "common/view/renderers/LocaleSelectionRenderer.h"

#include "common/view/builders/ImageFactory.h"
#include "common/view/skins/SettingsSkins.h"

namespace tavik {

LocaleSelectionRenderer::LocaleSelectionRenderer(const LocaleItem& item)
    : Element({0, 0, SettingsLocaleDropDownListSkin.width, SettingsLocaleDropDownListSkin.height}) {
    constexpr Metric GAP = ofWidth(0.015);
    const qreal side = height();
    // At a height of 40 the flag spans 20 to 60 and the name starts GAP further on; in a row 400
    // wide the name gets 320.
    const qreal padding = side / 2;
    add<Picture>("bkgLocale", ImageFactory::getImageClass(item.source), QRectF(padding, 0, side, side));
    add<Label>("txtLocale", *SettingsLocaleDropDownListSkin.label,
               QRectF(padding + side + GAP, 0, width() - side - 2 * padding, height()), item.label);
}

} // namespace tavik
