#pragma once

#include <QJsonObject>
#include <QString>

namespace tavik {

/// What the on-device services remember between runs, in a file of their own. A file that is missing or
/// damaged reads as empty.
class ServiceMemory {
public:
    explicit ServiceMemory(QString path);

    QJsonValue value(const QString& name) const { return values.value(name); }
    /// Saves all the changes in one write.
    void store(const QJsonObject& changes);

private:
    QString path;
    QJsonObject values;
};

} // namespace tavik
