#pragma once

#include <QJsonObject>
#include <QString>

namespace tavik {

/// What the on-device services remember between runs, in a file of their own. A missing file reads as
/// empty. A damaged one is kept under an ".aside" name, and one that is there but out of reach is left
/// alone: the run then remembers in the file beside it that every such run goes on from.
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
    bool save();
    /// Logs the first failed save, and answers false for it.
    bool failure(int error);

    QString path;
    QJsonObject values;
    bool isSaved = true;
    bool isDamagedFileInPlace = false;
    bool hasFailed = false;
    /// The file kept beside one out of reach is out of reach too, so this run remembers in memory alone.
    bool isLeftAlone = false;
};

} // namespace tavik
