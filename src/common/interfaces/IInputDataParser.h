#pragma once

#include <QByteArray>
#include <QString>

namespace tavik {

/// Reads the questions of one pack by their index.
class IInputDataParser {
public:
    virtual ~IInputDataParser() = default;

    /// The answer, with the space of a two-word name kept.
    virtual QString getLevelName(int index) const = 0;
    virtual QString getOptions(int index) const = 0;
    virtual QString getClueOne(int index) const = 0;
    virtual QString getClueTwo(int index) const = 0;
    virtual int getDifficulty(int index) const = 0;
    /// Makes this the pack that all other operations read.
    virtual void initializeInputData(const QByteArray& pack) = 0;
    virtual int totalLevels() const = 0;
    virtual QString getWikilink(int index) const = 0;
};

} // namespace tavik
