#pragma once

#include <QJsonObject>
#include <QString>

namespace tavik {

/// What the on-device services remember between runs, in a file of their own. A file that is missing or
/// damaged reads as empty.
class ServiceMemory {
public:
    explicit ServiceMemory(QString path);
    ServiceMemory(const ServiceMemory&) = delete;
    ServiceMemory& operator=(const ServiceMemory&) = delete;
    ~ServiceMemory();

    QJsonValue value(const QString& name) const { return values.value(name); }
    /// Saves all the changes in one write. If that fails, the next one or the end of the run makes up for it.
    void store(const QJsonObject& changes);

private:
    QString path;
    QJsonObject values;
    bool isSaved = true;
};

} // namespace tavik
