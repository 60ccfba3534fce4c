#pragma once

#include "platform/runtime/FileWriter.h"

#include <QJsonObject>
#include <QString>

#include <functional>

namespace tavik {

/// What the services keep in their memory, each as the game writes it.
namespace MemoryValue {

enum class Kind {
    /// A whole number from 0 up that an int holds.
    Count,
    /// A date in ISO form.
    Day,
    Flag,
};

/// Missing or null.
bool isUnset(const QJsonValue& value);
bool is(const QJsonValue& value, Kind kind);
/// Whether the member is unset or of the kind.
bool holds(const QJsonObject& memory, const char* name, Kind kind);

} // namespace MemoryValue

/// What the on-device services remember between runs, in a file of their own. A missing file reads as
/// empty. A damaged one, which also means one with a member that the services could not have written, is
/// kept under an ".aside" name, and one that is there but out of reach is left alone: the run then
/// remembers in the file beside it that every such run goes on from.
///
/// The file goes through the game's writer, in turn with the game's files, and each write lands ahead of
/// what the game saves after it.
class ServiceMemory {
public:
    /// Whether the services could have written all that a file holds.
    using Check = std::function<bool(const QJsonObject& memory)>;

    ServiceMemory(QString path, FileWriter& writer, const Check& couldHaveWritten = {});
    ServiceMemory(const ServiceMemory&) = delete;
    ServiceMemory& operator=(const ServiceMemory&) = delete;
    ~ServiceMemory();

    QJsonValue value(const QString& name) const { return values.value(name); }
    /// Saves all the changes in one write; a null value forgets the name. If the write fails, it is tried
    /// again ahead of the game's next one.
    void store(const QJsonObject& changes, FileWriter::Order order = FileWriter::Order::AheadOfLater);

private:
    bool save(FileWriter::Order order);

    QString path;
    FileWriter& writer;
    QJsonObject values;
    bool isSaved = true;
    bool isDamagedFileInPlace = false;
    /// The file kept beside one out of reach is out of reach too, so this run remembers in memory alone.
    bool isLeftAlone = false;
};

} // namespace tavik
