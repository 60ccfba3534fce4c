#include "platform/ui/rendering/Typefaces.h"

#include <QFontDatabase>
#include <QRawFont>

namespace tavik {

Typefaces::~Typefaces() {
    loaded.clear();
    QFontDatabase::removeAllApplicationFonts();
}

void Typefaces::add(std::string_view family, FontWeight weight, const QString& file) {
    files[family][weight] = file;
}

QFont Typefaces::font(std::string_view family, FontWeight weight) {
    Typefaces& self = getInstance();
    const auto& weights = self.files.at(family);
    const auto exact = weights.find(weight);
    return self.load((exact != weights.end() ? exact : weights.begin())->second);
}

const QFont& Typefaces::load(const QString& file) {
    const auto [entry, isNew] = loaded.try_emplace(file);
    QFont& font = entry->second;
    if (isNew) {
        QFontDatabase::addApplicationFont(file);
        const QRawFont face(file, 1);
        font.setFamily(face.familyName());
        font.setStyleName(face.styleName());
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::NoFontMerging));
    }
    return font;
}

} // namespace tavik
