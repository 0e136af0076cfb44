/*
 * Spells each digit's segment mask as letters and compares it with a fixed table, then checks that
 * values just outside 0 to 9, and a far one, give an empty mask.
 */
#include "SevenSegment.h"

#include <gtest/gtest.h>

namespace {

// The segments of a digit as letters a to g, from the bit mask.
std::string letters(uint8_t segments)
{
    std::string text;
    for (int bit = 0; bit < 7; ++bit) {
        // Bit 0 gives 'a' and bit 6 gives 'g', so 0x06 reads "bc".
        if (segments & (1 << bit))
            text += static_cast<char>('a' + bit);
    }
    return text;
}

} // namespace

TEST(SevenSegment, EachDigitLightsItsClassicSegments)
{
    const char *expected[10] = {
        "abcdef",
        "bc",
        "abdeg",
        "abcdg",
        "bcfg",
        "acdfg",
        "acdefg",
        "abc",
        "abcdefg",
        "abcdfg",
    };
    for (int digit = 0; digit <= 9; ++digit) {
        SCOPED_TRACE(digit);
        EXPECT_EQ(letters(SevenSegment::segmentsFor(digit)), expected[digit]);
    }
}

TEST(SevenSegment, AValueOutsideTheDigitsLightsNothing)
{
    for (int value : { -1, 10, 32767 }) {
        SCOPED_TRACE(value);
        EXPECT_EQ(SevenSegment::segmentsFor(value), 0);
    }
}
