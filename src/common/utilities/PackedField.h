#pragma once

#include <QByteArray>
#include <QString>

namespace tavik {

/// One per-level field of the saved record: a bit or a 16-bit word for each level position, most
/// significant first. Positions beyond its end read as zero, and writing there makes it grow.
class PackedField {
public:
    PackedField() = default;
    explicit PackedField(const QString& base64);

    /// With a line feed after every 76 characters.
    QString toBase64() const;

    bool bit(int position) const;
    void setBit(int position, bool value);
    int countBits() const;

    /// A word as a text shaped like the pattern: a space for a space, and the next flag as "0" or "1"
    /// for any other character.
    QString flags(int position, const QString& pattern) const;
    /// The reverse of flags(): spaces are skipped, and only "1" sets a flag.
    void setFlags(int position, QString text);

private:
    QByteArray bytes;
};

} // namespace tavik
