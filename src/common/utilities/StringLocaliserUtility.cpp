/*
 * Looks texts up in a single translation bundle, which is replaced as a whole when the language
 * changes.
 */
#include "common/utilities/StringLocaliserUtility.h"

#include <algorithm>

namespace tavik {

QString StringLocaliserUtility::getLocalisedString(const char* key) {
    return getInstance().bundle.translate(nullptr, key);
}

void StringLocaliserUtility::setNewLocale(const QString& code) {
    const auto language =
        std::ranges::find_if(LANGUAGES, [&](const TextLanguage& each) { return code == each.code; });
    // "pl" loads resources_pl_PL.qm; an unknown or empty code loads resources_en_US.qm.
    const char* bundle = (language != LANGUAGES.end() ? *language : LANGUAGES.front()).bundle;
    if (!getInstance().bundle.load(QString(":/texts/resources_%1.qm").arg(bundle)))
        qFatal("The texts are not embedded in this build");
}

} // namespace tavik
