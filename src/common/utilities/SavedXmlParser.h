#pragma once

#include "common/utilities/XmlElement.h"

namespace tavik {

/// Reads the progress file of earlier versions.
class SavedXmlParser {
public:
    /// False when the document is not well formed; the parser then holds no progress.
    bool initGameStats(const QByteArray& document);

    /// The earliest form has no version, and only lists the solved levels.
    bool hasVersionSupport() const;
    /// Never below 0.
    int currentHintsCount() const;

    bool isLevelCompleted(const QString& packName, const QString& answer) const;
    bool isLevelCompletedPreviously(const QString& packName, const QString& answer) const;
    QString getRenderString(const QString& packName, const QString& answer) const;
    QString getOptionsState(const QString& packName, const QString& answer) const;
    bool getClueOneStatus(const QString& packName, const QString& answer) const;
    bool getClueTwoStatus(const QString& packName, const QString& answer) const;

private:
    const XmlElement& level(const QString& packName, QString answer) const;

    XmlElement root;
};

} // namespace tavik
