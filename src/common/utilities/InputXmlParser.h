#pragma once

#include "common/interfaces/IInputDataParser.h"
#include "common/utilities/XmlElement.h"

namespace tavik {

class InputXmlParser : public IInputDataParser {
public:
    QString getLevelName(int index) const override;
    QString getOptions(int index) const override;
    QString getClueOne(int index) const override;
    QString getClueTwo(int index) const override;
    int getDifficulty(int index) const override;
    void initializeInputData(const QByteArray& pack) override;
    int totalLevels() const override;
    QString getWikilink(int index) const override;

private:
    QString field(int index, const QString& name) const;

    std::vector<XmlElement> questions;
};

} // namespace tavik
