#pragma once

#include <QByteArrayList>
#include <QString>

#include <span>

namespace tavik {

/// Watches the making of the application for Qt's failure to reach any of the window systems that it tries,
/// upon which Qt would end the process with advice to reinstall the application. Instead it says in one line
/// on standard error which display could not be reached and why, and ends the process with 1. What Qt says
/// meanwhile is held back, and passed on as it was once the watch ends.
///
/// Make it just before the application, and end it just after.
class DisplayWatch {
public:
    DisplayWatch(const QString& applicationName, std::span<char* const> arguments);
    ~DisplayWatch();
    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;

    /// The line that says why no window system could be reached, as far as the environment and the
    /// arguments tell: the first display that Qt tried of those named, or that none was named.
    static QString whyUnreachable(const QString& applicationName, const QByteArrayList& arguments);
};

} // namespace tavik
