#include "common/utilities/StringLocaliserUtility.h"

#include <QHash>

namespace tavik {

QString StringLocaliserUtility::getLocalisedString(const char* key) {
    return getInstance().bundle.translate(nullptr, key);
}

void StringLocaliserUtility::setNewLocale(const QString& code) {
    static const QHash<QString, QString> locales{
        {"pl", "pl_PL"}, {"de", "de_DE"}, {"fr", "fr_FR"}, {"sv", "sv_SE"}, {"es", "es_ES"}, {"it", "it_IT"},
    };
    if (!getInstance().bundle.load(":/texts/resources_" + locales.value(code, "en_US") + ".qm"))
        qFatal("The texts are not embedded in this build");
}

} // namespace tavik
