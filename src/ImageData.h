#pragma once

#include <QString>

#include <optional>

/// The embedded level pictures, under the keys "P0L0" to "P6L13".
namespace tavik::ImageData {

/// The same PNG picture in two sizes.
struct Entry {
    QString smallFile;
    QString largeFile;
};

QString key(int packIndex, int levelIndex);
std::optional<Entry> find(const QString& key);

} // namespace tavik::ImageData
