/*
 * Turns an XML question pack into level records, one for each child of the root, in document
 * order.
 */
#include "common/utilities/InputXmlParser.h"

#include "common/utilities/Arithmetic.h"
#include "common/utilities/XmlElement.h"

namespace tavik {

std::vector<LevelRecord> InputXmlParser::readPack(const QByteArray& pack) const {
    std::vector<LevelRecord> levels;
    // A pack that does not parse becomes an empty element and so gives no levels.
    for (const XmlElement& question : XmlElement::parse(pack).value_or(XmlElement()).children) {
        levels.push_back({
            .answer = question["answer"].text,
            .options = question["options"].text,
            .clueOne = question["clue1"].text,
            .clueTwo = question["clue2"].text,
            .difficulty = saturatedInt(question["difficulty"].text.toDouble()),
            .wikilink = question["wikilink"].text,
        });
    }
    return levels;
}

} // namespace tavik
