/*
 * Reads a JSON object once, then rewrites the whole file at each store(), with one more try in the
 * destructor if the latest write failed.
 */
#include "platform/outside/ServiceMemory.h"

#include "platform/runtime/Files.h"

#include <QJsonDocument>

namespace tavik {

// The read goes through this->path because the parameter is already moved from; path must stay
// declared before values.
ServiceMemory::ServiceMemory(QString path)
    : path(std::move(path)),
      values(QJsonDocument::fromJson(readFile(this->path).value_or(QByteArray())).object()) {}

ServiceMemory::~ServiceMemory() {
    if (!isSaved)
        store({});
}

void ServiceMemory::store(const QJsonObject& changes) {
    for (auto change = changes.begin(); change != changes.end(); ++change)
        values[change.key()] = change.value();
    isSaved = replaceFile(path, QJsonDocument(values).toJson(QJsonDocument::Compact));
}

} // namespace tavik
