/*
 * Answers questions about saved progress from an XML tree. initGameStats() must run first: until
 * it succeeds the root is empty, and the queries give false, 0 or empty text. Level queries share
 * one lookup, from "packs" to the pack to the answer.
 */
#include "common/utilities/SavedXmlParser.h"

#include "common/utilities/Arithmetic.h"

#include <algorithm>
#include <cmath>

namespace tavik {

bool SavedXmlParser::initGameStats(const QByteArray& document) {
    // Replaces the former tree even on failure, so no old progress remains.
    root = XmlElement::parse(document).value_or(XmlElement());
    return root.exists();
}

bool SavedXmlParser::hasVersionSupport() const {
    return root.attributes.hasAttribute("version");
}

int SavedXmlParser::currentHintsCount() const {
    const double hints = root.attributes.value("hints").toDouble();
    return std::isfinite(hints) ? std::max(saturatedInt(hints), 0) : 0;
}

bool SavedXmlParser::isLevelCompleted(const QString& packName, const QString& answer) const {
    return level(packName, answer)["isComplete"].text == "true";
}

bool SavedXmlParser::isLevelCompletedPreviously(const QString& packName, const QString& answer) const {
    // Being listed is enough; the content of the element is not looked at.
    return level(packName, answer).exists();
}

QString SavedXmlParser::getRenderString(const QString& packName, const QString& answer) const {
    return level(packName, answer)["renderString"].text;
}

QString SavedXmlParser::getOptionsState(const QString& packName, const QString& answer) const {
    return level(packName, answer)["optionsState"].text;
}

bool SavedXmlParser::getClueOneStatus(const QString& packName, const QString& answer) const {
    return level(packName, answer)["isClueOneEnabled"].text == "true";
}

bool SavedXmlParser::getClueTwoStatus(const QString& packName, const QString& answer) const {
    return level(packName, answer)["isClueTwoEnabled"].text == "true";
}

const XmlElement& SavedXmlParser::level(const QString& packName, QString answer) const {
    // Element names cannot hold spaces. The reference points into root, or to the shared empty
    // element, so the next initGameStats() can invalidate it.
    return root["packs"][packName][answer.remove(u' ')];
}

} // namespace tavik
