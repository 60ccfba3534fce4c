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

/// An invalid date when the text is not of this form. Any weekday may stand first: a record written
/// elsewhere or by hand can name the wrong one, and the day, month and year are still there to read.
inline QDate read(const QString& text) {
    const QLocale english = QLocale::c();
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        if (text.startsWith(english.dayName(day, QLocale::ShortFormat) + u' ', Qt::CaseInsensitive))
            return english.toDate(text.sliced(4), FORMAT.sliced(4).toString());
    return {};
}

} // namespace tavik::DateText
