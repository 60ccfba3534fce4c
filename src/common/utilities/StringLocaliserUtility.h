#pragma once

#include "platform/runtime/OnePerRun.h"

#include <QString>
#include <QTranslator>

#include <array>

namespace tavik {

/// A language of the texts: the code that the saved record keeps, the locale of its bundle, and its name,
/// which reads the same in every language.
struct TextLanguage {
    const char* code;
    const char* bundle;
    const char* name;
};

/// Looks texts up by key, in the language last handed over.
class StringLocaliserUtility : public OnePerRun<StringLocaliserUtility> {
public:
    /// In the order in which the settings offer them.
    static constexpr std::array LANGUAGES{
        TextLanguage{"en", "en_US", "English"}, TextLanguage{"de", "de_DE", "German"},
        TextLanguage{"fr", "fr_FR", "French"},  TextLanguage{"pl", "pl_PL", "Polish"},
        TextLanguage{"es", "es_ES", "Spanish"}, TextLanguage{"sv", "sv_SE", "Swedish"},
        TextLanguage{"it", "it_IT", "Italian"},
    };

    StringLocaliserUtility() { setNewLocale({}); }

    /// Empty for a key that the language lacks.
    static QString getLocalisedString(const char* key);

    /// A code of none of the languages means the first. Texts on screen stay as they are.
    static void setNewLocale(const QString& code);

private:
    QTranslator bundle;
};

/// The short form that the screens use.
inline QString localised(const char* key) {
    return StringLocaliserUtility::getLocalisedString(key);
}

/// With every "{0}" replaced by the number.
inline QString localised(const char* key, int number) {
    return localised(key).replace("{0}", QString::number(number));
}

} // namespace tavik
