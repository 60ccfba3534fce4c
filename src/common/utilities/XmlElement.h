#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamAttributes>

#include <optional>
#include <vector>

namespace tavik {

/// A small XML document held as a tree.
struct XmlElement {
    /// Deeper than any document of the game. The tree is copied and destroyed recursively, so a file
    /// must not be able to choose its depth.
    static constexpr int MAX_DEPTH = 32;

    QString name;
    QXmlStreamAttributes attributes;
    QString text; ///< Without the white space at its ends.
    std::vector<XmlElement> children;

    /// The root element; nothing unless the whole document is well formed and at most MAX_DEPTH deep.
    /// Reads the encoding from the document itself: its byte order mark or its declaration.
    static std::optional<XmlElement> parse(const QByteArray& document);

    /// The first child of that name, or an empty element, so that lookups can be chained.
    const XmlElement& operator[](const QString& childName) const;
    bool exists() const { return !name.isEmpty(); }
};

} // namespace tavik
