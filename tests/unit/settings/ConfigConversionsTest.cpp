/*
 * Checks how one line of the settings file becomes a 16-bit number or a flag. The strict
 * conversion wants the whole line to be a number, the lenient one takes the number at the front,
 * and the flag takes two exact words or any number. An empty optional means that the line is
 * refused, which is not the same as a zero.
 */
#include "ConfigConversions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct NumberCase
{
    const char *name;
    std::string line;
    std::optional<int16_t> expected;
};

TEST(ConfigConversions, WholeNumberTakesSignBlanksAndRoundsHalfToEven)
{
    // Rounding works on the exact decimal digits: 2.50000000000000000001 gives 3, though as a
    // double it would equal 2.5 and give 2. The range is judged after rounding, so -32768.5 goes
    // to the even -32768 and fits, while 32767.5 goes to 32768 and is refused.
    const NumberCase cases[] = {
        { "writer's positive form", " 300 ", 300 },
        { "writer's negative form", "-1 ", -1 },
        { "plus sign", "+7", 7 },
        { "leading zeros", "000000000000012", 12 },
        { "fraction up", "1.5", 2 },
        { "half to even down", "2.5", 2 },
        { "negative half to even", "-2.5", -2 },
        { "just over a half", "2.50000000000000000001", 3 },
        { "just under a half", "2.49999999999999999999", 2 },
        { "fraction without whole part", ".5", 0 },
        { "point without fraction", "5.", 5 },
        { "largest", "32767", 32767 },
        { "smallest", "-32768", -32768 },
        { "rounds onto smallest", "-32768.5", -32768 },
        { "rounds past largest", "32767.5", std::nullopt },
        { "too large", "32768", std::nullopt },
        { "far too large", "99999999999999999999", std::nullopt },
        { "empty", "", std::nullopt },
        { "blanks only", "   ", std::nullopt },
        { "word", "yes", std::nullopt },
        { "trailing text", "12abc", std::nullopt },
        { "two numbers", "1 2", std::nullopt },
        { "exponent", "1E2", std::nullopt },
        { "blank after sign", "- 1", std::nullopt },
        { "tab is no blank", "\t1", std::nullopt },
        { "lone point", ".", std::nullopt },
        { "lone sign", "-", std::nullopt },
    };
    for (const NumberCase &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(toWholeNumber(row.line), row.expected);
    }
}

TEST(ConfigConversions, LeadingNumberSkipsBlanksAndTabsAndGivesZeroForText)
{
    // Text without a leading number gives 0, but a number out of range is still refused. Reading
    // stops at the first character that can't belong to the number, so "1e3" is 1 and "2.5x" is
    // 2.5, rounded to 2.
    const NumberCase cases[] = {
        { "writer's level form", " 150", 150 },
        { "negative", "-50", -50 },
        { "blanks and tabs first", " \t 50", 50 },
        { "text after the number", "75 dots", 75 },
        { "exponent is text", "1e3", 1 },
        { "rounded", "2.5x", 2 },
        { "text", "abc", 0 },
        { "empty", "", 0 },
        { "lone sign", "-x", 0 },
        { "out of range", "40000", std::nullopt },
    };
    for (const NumberCase &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(toLeadingNumber(row.line), row.expected);
    }
}

TEST(ConfigConversions, FlagTakesTheTwoWordsOrANumber)
{
    // A number counts as true when it is not zero, judged before any rounding or range check: 0.4
    // is true although it would round to 0, and 100000 is true although it does not fit 16 bits.
    // The words must match exactly, in case and without blanks.
    const struct
    {
        const char *name;
        std::string line;
        std::optional<bool> expected;
    } cases[] = {
        { "True", "True", true },
        { "False", "False", false },
        { "zero", " 0 ", false },
        { "minus one", "-1", true },
        { "two", "2", true },
        { "beyond 16 bits", " 100000 ", true },
        { "a long zero", "-0000000000000000000.000", false },
        { "a fraction", "0.4", true },
        { "sign alone", "-", std::nullopt },
        { "other case", "true", std::nullopt },
        { "blank before the word", " True", std::nullopt },
        { "empty", "", std::nullopt },
        { "word", "yes", std::nullopt },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(toFlag(row.line), row.expected);
    }
}

} // namespace
