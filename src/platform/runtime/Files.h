#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tavik {

/// Nothing when the file is missing or cannot be read.
std::optional<QByteArray> readFile(const QString& path);

/// Replaces the file whole or not at all, and says which. Missing directories are created.
bool replaceFile(const QString& path, const QByteArray& content);

} // namespace tavik
