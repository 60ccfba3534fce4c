/*
 * Offers the text languages as a drop-down list of flag rows and reports the chosen one by its
 * code. The labels, the rows and the emitted code all come from LANGUAGES by the same index, so
 * the order of that table is the order of the list.
 */
#include "common/view/components/screens/LanguageList.h"

#include "common/utilities/StringLocaliserUtility.h"
#include "common/view/art/Illustrations.h"
#include "common/view/builders/ImageFactory.h"
#include "common/view/constants/Sounds.h"
#include "common/view/renderers/LocaleSelectionRenderer.h"
#include "common/view/skins/SettingsSkins.h"

namespace tavik {

namespace {

constexpr const auto& LANGUAGES = StringLocaliserUtility::LANGUAGES;

constexpr Metric MARK_WIDTH = ofWidth(0.09765625, 0.09375);
constexpr Metric MARK_HEIGHT = ofWidth(0.0732421875, 0.05859375);
constexpr Metric MARK_CENTRE_X = ofWidth(0.0713); ///< In line with the icons of the rows around it.
constexpr Metric PANEL_PADDING = ofWidth(0.025);
constexpr QColor SHADE{0x16, 0x32, 0x4F, 0x48};

DropDownList::Look skinLook() {
    ButtonLook closed = SettingsLocaleDropDownListSkin;
    // The down face is saved before the next line overwrites it. It becomes the face of the open
    // list, while the closed button shows its up face when hovered, pressed or disabled too.
    const Drawing* openFace = closed.down;
    closed.over = closed.down = closed.disabled = closed.up;
    return {closed, openFace, ImageFactory::getImageClass("IMG_BKG_DIALOG_BOX2"), PANEL_PADDING, SHADE};
}

QStringList names() {
    QStringList labels;
    for (const TextLanguage& language : LANGUAGES)
        labels.append(language.name);
    return labels;
}

Element& addRow(Element& group, int index) {
    const TextLanguage& language = LANGUAGES.at(index);
    // The flags are keyed by the languages' names.
    const LocaleItem item{"IMG_FLAG_" + QString(language.name).toUpper(), language.name, language.code};
    return group.add<LocaleSelectionRenderer>("localeItem", item);
}

} // namespace

LanguageList::LanguageList()
    : DropDownList(skinLook(), Sounds::buttonClickSound, "Select a language", names(), addRow) {
    // The mark is sized at the origin and then moved by its centre, so it stays in the middle of
    // the closed button's content whatever its height.
    QRectF mark(0, 0, MARK_WIDTH, MARK_HEIGHT);
    mark.moveCenter({MARK_CENTRE_X, contentRect().center().y()});
    add<Picture>("comboBoxItemImage", &art::languageMark(), mark);
    connect(this, &DropDownList::changed, this,
            [this](int index) { emit languageChosen(LANGUAGES.at(index).code); });
}

} // namespace tavik
