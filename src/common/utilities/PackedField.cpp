/*
 * Stores one entry for each level position in a byte array and converts the array from and to
 * base64 text. Words are runs of 16 bits, so both widths go through bit() and setBit().
 */
#include "common/utilities/PackedField.h"

#include <bit>

namespace tavik {

namespace {

constexpr int LINE_LENGTH = 76;
constexpr int WORD_BITS = 16;

// Position 10 is mask 0x20 in byte 1.
constexpr int maskOf(int position) {
    return 0x80 >> (position % 8);
}

} // namespace

PackedField::PackedField(const QString& base64) : bytes(QByteArray::fromBase64(base64.toLatin1())) {}

QString PackedField::toBase64() const {
    QString text = QString::fromLatin1(bytes.toBase64());
    // Each line feed shifts the rest by one, hence the step of 77. A text of exactly 76 characters
    // gets one too.
    for (qsizetype end = LINE_LENGTH; end <= text.size(); end += LINE_LENGTH + 1)
        text.insert(end, u'\n');
    return text;
}

bool PackedField::bit(int position) const {
    return position / 8 < bytes.size() && (bytes[position / 8] & maskOf(position)) != 0;
}

void PackedField::setBit(int position, bool value) {
    if (position / 8 >= bytes.size())
        bytes.resize(position / 8 + 1, '\0');
    char& byte = bytes[position / 8];
    byte = static_cast<char>(value ? byte | maskOf(position) : byte & ~maskOf(position));
}

int PackedField::countBits() const {
    int count = 0;
    for (const char byte : bytes)
        count += std::popcount(static_cast<unsigned char>(byte));
    return count;
}

QString PackedField::flags(int position, const QString& pattern) const {
    QString text = pattern;
    int flag = 0;
    for (QChar& character : text) {
        if (character == u' ')
            continue;
        // A word starting 101 with the pattern "AB C" gives "10 1"; characters past the sixteenth
        // flag read "0".
        character = flag < WORD_BITS && bit(position * WORD_BITS + flag) ? u'1' : u'0';
        ++flag;
    }
    return text;
}

void PackedField::setFlags(int position, QString text) {
    text.remove(u' ');
    // Writes all 16 flags, so a shorter text clears the rest.
    for (int flag = 0; flag < WORD_BITS; ++flag)
        setBit(position * WORD_BITS + flag, flag < text.size() && text[flag] == u'1');
}

} // namespace tavik
