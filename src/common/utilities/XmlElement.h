#pragma once

#include <QString>
#include <QXmlStreamAttributes>

#include <optional>
#include <vector>

namespace tavik {

/// A small XML document held as a tree.
struct XmlElement {
    QString name;
    QXmlStreamAttributes attributes;
    QString text; ///< Without the white space at its ends.
    std::vector<XmlElement> children;

    /// The root element; nothing unless the whole document is well formed.
    static std::optional<XmlElement> parse(const QString& document);

    /// The first child of that name, or an empty element, so that lookups can be chained.
    const XmlElement& operator[](const QString& childName) const;
    bool exists() const { return !name.isEmpty(); }
};

} // namespace tavik
