/*
 * Converts the record and its index to JSON text and back. Tables that pair a member name with a
 * pointer to a record field drive both directions of the status, so a new text or number needs
 * only a new row. Parsing fills a fresh record and hands it out only when all known members fit.
 */
#include "common/utilities/SavedJsonParser.h"

#include "common/utilities/Arithmetic.h"
#include "common/utilities/ProgressFields.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace tavik {

namespace {

// Shares the member names "name" and "field" with ProgressField, so that one generic lambda can
// read the rows of every table.
template <class T>
struct Member {
    const char* name;
    T GameDataVO::*field;
};

/// Besides the per-level fields.
constexpr Member<QString> TEXTS[] = {
    {"version", &GameDataVO::version},
    {"currentLocale", &GameDataVO::currentLocale},
    {"firstRunInfo", &GameDataVO::firstRunInfo},
};

/// Left out of the file while they are null.
constexpr Member<QString> LATER_TEXTS[] = {
    {"creditReceipt", &GameDataVO::creditReceipt},
};

constexpr Member<int> NUMBERS[] = {
    {"hintsCount", &GameDataVO::hintsCount},         {"soundState", &GameDataVO::soundState},
    {"vibrationState", &GameDataVO::vibrationState}, {"guessTriesCount", &GameDataVO::guessTriesCount},
    {"usedHints", &GameDataVO::usedHints},
};

QString write(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<QJsonObject> read(const QString& text) {
    const auto document = QJsonDocument::fromJson(text.toUtf8());
    // Malformed text gives a null document, which is refused here along with a top-level array.
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

/// Whether the member fits the field, which it then holds. One that is missing or null leaves the field
/// at its default.
bool readInto(QString& field, const QJsonValue& member) {
    // The field is written only for a string; a number, a bool, an array or an object makes the
    // whole parse fail.
    if (member.isString())
        field = member.toString();
    return member.isString() || member.isNull() || member.isUndefined();
}

bool readInto(int& field, const QJsonValue& member) {
    // JSON numbers are doubles and may exceed an int, so the value goes through saturatedInt(). A
    // fraction is not refused here, unlike in the mapping.
    if (member.isDouble())
        field = saturatedInt(member.toDouble());
    return member.isDouble() || member.isNull() || member.isUndefined();
}

QJsonValue textOf(const QString& text) {
    // Keeps a null text apart from an empty one in the file: null against "".
    return text.isNull() ? QJsonValue() : QJsonValue(text);
}

} // namespace

QString SavedJsonParser::formLevelsStatus(const GameDataVO& record) const {
    QJsonObject status{{"indexMap", QJsonValue::Null}};
    for (const ProgressField& progress : PROGRESS_FIELDS)
        status[progress.name] = textOf(record.*progress.field);
    for (const auto& [name, field] : TEXTS)
        status[name] = textOf(record.*field);
    for (const auto& [name, field] : LATER_TEXTS) {
        if (!(record.*field).isNull())
            status[name] = record.*field;
    }
    for (const auto& [name, field] : NUMBERS)
        status[name] = record.*field;
    return write(status);
}

QString SavedJsonParser::formLevelsMapping(const LevelIndex& index) const {
    QJsonObject mapping;
    // The object sorts its members by key, so the file's order says nothing about level order;
    // only the numbers do.
    for (const auto [key, position] : index.asKeyValueRange())
        mapping[key] = position;
    return write(mapping);
}

std::optional<GameDataVO> SavedJsonParser::parseLevelsStatus(const QString& text) const {
    const auto status = read(text);
    if (!status)
        return std::nullopt;
    GameDataVO record;
    const auto readsAll = [&](const auto& members) {
        // Stops at the first member that does not fit. The record may be partly filled by then,
        // but it is dropped. An absent member arrives as undefined, which readInto() accepts.
        return std::ranges::all_of(members, [&](const auto& member) {
            return readInto(record.*member.field, status->value(member.name));
        });
    };
    if (!readsAll(PROGRESS_FIELDS) || !readsAll(TEXTS) || !readsAll(LATER_TEXTS) || !readsAll(NUMBERS))
        return std::nullopt;
    return record;
}

std::optional<LevelIndex> SavedJsonParser::parseLevelsMapping(const QString& text) const {
    const auto mapping = read(text);
    if (!mapping)
        return std::nullopt;
    LevelIndex index;
    for (auto member = mapping->begin(); member != mapping->end(); ++member) {
        const QJsonValue position = member.value();
        // toInt() gives 0 for a fraction or a number outside int, so 2.5 compares as 0 against 2.5
        // and the whole mapping is refused.
        if (!position.isDouble() || position.toInt() != position.toDouble())
            return std::nullopt;
        index[member.key()] = position.toInt();
    }
    return index;
}

} // namespace tavik
