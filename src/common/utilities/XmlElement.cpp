/*
 * Builds the tree with a stack of open elements: a start tag pushes one, and an end tag pops it
 * and moves it into its parent. Lookups then walk the finished tree by child name.
 */
#include "common/utilities/XmlElement.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace tavik {

namespace {

std::optional<XmlElement> read(QXmlStreamReader& reader) {
    // With namespace processing on, an undeclared prefix would be an error.
    reader.setNamespaceProcessing(false);
    std::vector<XmlElement> open(1); // The bottom one stands for the document and receives the root.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // The stack also holds the document entry, so 33 entries mean 32 open elements, and a
            // further one would be too deep.
            if (open.size() > XmlElement::MAX_DEPTH)
                return std::nullopt;
            open.push_back({reader.qualifiedName().toString(), reader.attributes()});
        } else if (reader.isCharacters()) {
            // Text can arrive in pieces, around children for example, and is joined.
            open.back().text += reader.text();
        } else if (reader.isEndElement()) {
            XmlElement closed = std::move(open.back());
            open.pop_back();
            closed.text = closed.text.trimmed();
            open.back().children.push_back(std::move(closed));
        }
    }
    if (reader.hasError() || open.front().children.empty())
        return std::nullopt;
    return std::move(open.front().children.front());
}

} // namespace

std::optional<XmlElement> XmlElement::parse(const QByteArray& document) {
    QXmlStreamReader reader(document);
    return read(reader);
}

const XmlElement& XmlElement::operator[](const QString& childName) const {
    // Static, so that the returned reference stays valid.
    static const XmlElement missing;
    const auto child = std::ranges::find(children, childName, &XmlElement::name);
    return child != children.end() ? *child : missing;
}

} // namespace tavik
