#pragma once

#include "common/vos/LevelRecord.h"

#include <QByteArray>

#include <vector>

namespace tavik {

/// Reads the levels of one pack's document.
class IInputDataParser {
public:
    virtual ~IInputDataParser() = default;

    /// In level order, without their pack's name; none for a document that cannot be read. Several threads
    /// may read packs at once.
    virtual std::vector<LevelRecord> readPack(const QByteArray& pack) const = 0;
};

} // namespace tavik
