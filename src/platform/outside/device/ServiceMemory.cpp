/*
 * Mirrors one JSON file in memory: the constructor reads it, and store() changes the values and
 * hands the whole object to the writer. A file that is not accepted is set aside before anything
 * is written in its place. The functions in MemoryValue let the services judge the members they
 * own.
 */
#include "platform/outside/device/ServiceMemory.h"

#include <QDate>
#include <QJsonDocument>

#include <cmath>
#include <limits>

namespace tavik {

namespace MemoryValue {

bool isUnset(const QJsonValue& value) {
    return value.isUndefined() || value.isNull();
}

bool is(const QJsonValue& value, Kind kind) {
    switch (kind) {
    case Kind::Count: {
        const double number = value.toDouble(-1);
        // Keeps out numbers for which toInt() would fall back to 0: 5 passes, while 5.5 and
        // 2147483648 do not.
        return value.isDouble() && number >= 0 && number <= std::numeric_limits<int>::max() &&
               std::trunc(number) == number;
    }
    case Kind::Day:
        return value.isString() && QDate::fromString(value.toString(), Qt::ISODate).isValid();
    case Kind::Flag:
        return value.isBool();
    }
    return false;
}

// A member that was never stored passes, so a file from before its first use stays acceptable.
bool holds(const QJsonObject& memory, const char* name, Kind kind) {
    const QJsonValue value = memory.value(QLatin1StringView(name));
    return isUnset(value) || is(value, kind);
}

} // namespace MemoryValue

ServiceMemory::ServiceMemory(QString path, FileWriter& writer, const Check& couldHaveWritten)
    : path(std::move(path)), writer(writer) {
    removeLeftovers(this->path);
    StoredFile file = readStoredFile(this->path);
    // The suffix stays on the path, so later writes also go to the second file. If that is out of
    // reach too, save() writes nothing and the values last only for this run.
    if (file.state == StoredFile::State::OutOfReach) {
        this->path += APART_SUFFIX;
        removeLeftovers(this->path);
        file = readStoredFile(this->path);
        isLeftAlone = file.state == StoredFile::State::OutOfReach;
    }
    if (file.state == StoredFile::State::Missing || isLeftAlone)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(file.content);
    const bool isSound = document.isObject() && (!couldHaveWritten || couldHaveWritten(document.object()));
    if (file.state == StoredFile::State::Read && isSound)
        values = document.object();
    else
        isDamagedFileInPlace = !setAside(this->path);
}

/// A write that the writer still holds, because it failed or waits for the game's, is handed again, for the
/// game's last writes to take along.
ServiceMemory::~ServiceMemory() {
    if (!isSaved || writer.pending(path))
        save(FileWriter::Order::AheadOfLater);
}

void ServiceMemory::store(const QJsonObject& changes, FileWriter::Order order) {
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        // Null is the way to drop a member, as the offerwall does with a settled receipt.
        if (change.value().isNull())
            values.remove(change.key());
        else
            values[change.key()] = change.value();
    }
    isSaved = save(order);
}

/// The writer logs a failure, as it does for the game's files.
bool ServiceMemory::save(FileWriter::Order order) {
    if (isLeftAlone)
        return false;
    // Setting aside is tried again before a write, since replacing the file first would lose its
    // damaged content. Until it succeeds, nothing goes to the writer.
    if (isDamagedFileInPlace) {
        writer.await();
        isDamagedFileInPlace = !setAside(path);
    }
    if (isDamagedFileInPlace)
        return false;
    writer.replace(path, QJsonDocument(values).toJson(QJsonDocument::Compact), order);
    // True means handed over, not yet on the disk, which is why the destructor also asks the
    // writer what is pending.
    return true;
}

} // namespace tavik
