/*
 * Declares the reader that turns XML question packs into level records.
 */
#pragma once

#include "common/interfaces/IInputDataParser.h"

namespace tavik {

class InputXmlParser : public IInputDataParser {
public:
    std::vector<LevelRecord> readPack(const QByteArray& pack) const override;
};

} // namespace tavik
