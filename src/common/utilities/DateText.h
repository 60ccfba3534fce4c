#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

/// The form in which the saved record holds a date: "Wed Mar 5 2014", in English everywhere.
namespace tavik::DateText {

inline constexpr QStringView FORMAT = u"ddd MMM d yyyy";

inline QString write(QDate date) {
    return QLocale::c().toString(date, FORMAT);
}

/// An invalid date when the text is not of this form.
inline QDate read(const QString& text) {
    return QLocale::c().toDate(text, FORMAT.toString());
}

} // namespace tavik::DateText
