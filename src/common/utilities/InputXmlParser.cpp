#include "common/utilities/InputXmlParser.h"

#include "common/utilities/Arithmetic.h"

namespace tavik {

void InputXmlParser::initializeInputData(const QByteArray& pack) {
    questions = XmlElement::parse(QString::fromUtf8(pack)).value_or(XmlElement()).children;
}

int InputXmlParser::totalLevels() const {
    return static_cast<int>(questions.size());
}

QString InputXmlParser::getLevelName(int index) const {
    return field(index, "answer");
}

QString InputXmlParser::getOptions(int index) const {
    return field(index, "options");
}

QString InputXmlParser::getClueOne(int index) const {
    return field(index, "clue1");
}

QString InputXmlParser::getClueTwo(int index) const {
    return field(index, "clue2");
}

int InputXmlParser::getDifficulty(int index) const {
    return saturatedInt(field(index, "difficulty").toDouble());
}

QString InputXmlParser::getWikilink(int index) const {
    return field(index, "wikilink");
}

QString InputXmlParser::field(int index, const QString& name) const {
    return questions.at(index)[name].text;
}

} // namespace tavik
