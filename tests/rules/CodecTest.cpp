/*
 * Checks the packed flag fields and the two percentage rules against values worked out by hand.
 * The field tests turn the Base64 text back into hex, so they pin down the stored bytes as well as
 * what the reading methods answer.
 */
#include "common/utilities/Arithmetic.h"
#include "common/utilities/PackedField.h"
#include "fixtures/Printers.h"

namespace tavik {

namespace {

QByteArray hexOf(const PackedField& field) {
    return QByteArray::fromBase64(field.toBase64().toLatin1()).toHex();
}

TEST(PackedField, PutsTheFirstPositionInTheHighestBit) {
    PackedField bits;
    // Bit 146 is the third bit of byte 18, hence the final 20.
    bits.setBit(146, true);
    bits.setBit(0, true);
    bits.setBit(1, true);
    bits.setBit(1, false);
    EXPECT_EQ(hexOf(bits), "80" + QByteArray(34, '0') + "20");
    EXPECT_EQ(bits.countBits(), 2);
    EXPECT_FALSE(bits.bit(5000));
}

TEST(PackedField, StoresFlagsAsBigEndianWordsWithoutTheSpaces) {
    PackedField words;
    words.setFlags(0, "11111 111111");
    words.setFlags(0, "00000 100000");
    words.setFlags(1, "10000000000001");
    // A word has 16 bits. Anything but a 1 counts as 0, and flags past the sixteenth are dropped:
    // x?1, twelve zeros and a 1 give 2001.
    words.setFlags(2, "x?1 00000000000011111");
    EXPECT_EQ(hexOf(words), "040080042001");
    EXPECT_EQ(words.flags(0, "SOUTH AFRICA"), "00000 100000");
    EXPECT_EQ(words.flags(1, "ABCDEFGHIJKLMN"), "10000000000001");
    EXPECT_EQ(words.flags(900, "PERU"), "0000");
}

TEST(PackedField, BreaksItsTextAfterEvery76CharactersAndReadsPastNoise) {
    PackedField exactlyOneLine;
    // Writing even a 0 lengthens the field: bit 455 lies in byte 56, and 57 bytes make 76
    // characters.
    exactlyOneLine.setBit(57 * 8 - 1, false);
    EXPECT_EQ(exactlyOneLine.toBase64(), QString(76, u'A') + u'\n');
    EXPECT_EQ(hexOf(PackedField(" g\r\nA*\u20ac E=")), "8001");
}

TEST(Percentage, RoundsUpInWholeNumbersAndNeverShows100) {
    // 21 of 300 is exactly 7, but in floating point it comes out just above and would round up to
    // 8.
    const int cases[][3] = {{0, 0, 0},     {0, 147, 0},  {1, 147, 1},    {2, 147, 2},
                            {73, 147, 50}, {21, 300, 7}, {146, 147, 99}, {147, 147, 99}};
    for (const auto& [part, whole, shown] : cases)
        EXPECT_EQ(displayedPercentage(part, whole), shown) << part << " of " << whole;
}

TEST(Percentage, APacksCompletionRoundsDownAndShows100OnlyWhenWhole) {
    const int cases[][3] = {{0, 0, 0},   {0, 14, 0},   {1, 14, 7},   {13, 14, 92},
                            {7, 24, 29}, {12, 25, 48}, {24, 25, 96}, {25, 25, 100}};
    for (const auto& [part, whole, shown] : cases)
        EXPECT_EQ(completionPercentage(part, whole), shown) << part << " of " << whole;
}

} // namespace

} // namespace tavik
