#pragma once

#include "platform/runtime/OnePerRun.h"

#include <QString>
#include <QTranslator>

namespace tavik {

/// Looks texts up by key, in the language last handed over.
class StringLocaliserUtility : public OnePerRun<StringLocaliserUtility> {
public:
    StringLocaliserUtility() { setNewLocale({}); }

    /// Empty for a key that the language lacks.
    static QString getLocalisedString(const char* key);

    /// Any code but the six that have a translation means English. Texts on screen stay as they are.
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
