/*
 * Converts a line of text in two steps: scanDecimal splits the number into sign and digit runs
 * without computing a value, then roundedToInt16 or a test for non-zero digits interprets them.
 * The whole-number and flag readers require the scan to reach the end of the trimmed text, while
 * the leading-number reader ignores what follows. The digit runs are views into the caller's line,
 * so they must not outlive it.
 */
#include "ConfigConversions.h"

namespace {

constexpr long kSmallest = -32768;
constexpr long kLargest = 32767;

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

// The parts of a decimal number: [sign] digits [. digits] or [sign] . digits.
struct DecimalNumber
{
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;
    size_t length = 0; // characters taken from the text
};

// Takes the longest number at the very start of the text and leaves the rest to the caller:
// "-12.5kg" gives whole "12", fraction "5" and length 5.
std::optional<DecimalNumber> scanDecimal(std::string_view text)
{
    DecimalNumber number;
    size_t position = 0;
    if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
        number.negative = text[position] == '-';
        ++position;
    }
    const size_t wholeStart = position;
    while (position < text.size() && isDigit(text[position]))
        ++position;
    number.whole = text.substr(wholeStart, position - wholeStart);
    if (position < text.size() && text[position] == '.') {
        const size_t fractionStart = position + 1;
        size_t end = fractionStart;
        while (end < text.size() && isDigit(text[end]))
            ++end;
        // A point needs a digit on at least one side: "5." and ".5" are numbers, a lone "." is
        // not.
        if (!number.whole.empty() || end > fractionStart) {
            number.fraction = text.substr(fractionStart, end - fractionStart);
            position = end;
        }
    }
    if (number.whole.empty() && number.fraction.empty())
        return std::nullopt;
    number.length = position;
    return number;
}

// Rounds on the decimal digits themselves rather than on a double, so that a long fraction such
// as "2.50000000000000000001" keeps the digits that decide it.
std::optional<int16_t> roundedToInt16(const DecimalNumber &number)
{
    const size_t firstSignificant = number.whole.find_first_not_of('0');
    const std::string_view significant = firstSignificant == std::string_view::npos
        ? std::string_view()
        : number.whole.substr(firstSignificant);
    // Leading zeros are already gone, so six digits are out of range whatever follows; stopping
    // here also keeps the sum below from overflowing.
    if (significant.size() > 5)
        return std::nullopt;

    long magnitude = 0;
    for (const char digit : significant)
        magnitude = magnitude * 10 + (digit - '0');

    if (!number.fraction.empty()) {
        const char first = number.fraction.front();
        const bool moreThanHalf = first == '5'
            && number.fraction.substr(1).find_first_not_of('0') != std::string_view::npos;
        const bool exactHalf = first == '5' && !moreThanHalf;
        // Digits after the first matter only behind a 5: "2.5" stays 2, "3.5" becomes 4 and "2.51"
        // becomes 3.
        if (first > '5' || moreThanHalf || (exactHalf && magnitude % 2 == 1))
            ++magnitude;
    }

    const long value = number.negative ? -magnitude : magnitude;
    // The range is tested after rounding and sign: "32767.5" rounds to 32768 and is refused, while
    // "-32768.5" rounds to the even -32768 and passes.
    if (value < kSmallest || value > kLargest)
        return std::nullopt;
    return static_cast<int16_t>(value);
}

// Strips spaces only; a tab or carriage return stays and makes the full-line conversions fail.
std::string_view trimBlanks(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

} // namespace

std::optional<int16_t> toWholeNumber(std::string_view line)
{
    const std::string_view text = trimBlanks(line);
    const std::optional<DecimalNumber> number = scanDecimal(text);
    if (!number || number->length != text.size())
        return std::nullopt;
    return roundedToInt16(*number);
}

std::optional<bool> toFlag(std::string_view line)
{
    // The words are compared before trimming, so " True" with a blank is not a flag.
    if (line == "True")
        return true;
    if (line == "False")
        return false;
    // Any number counts, however large: false when it is 0, true otherwise.
    const std::string_view text = trimBlanks(line);
    const std::optional<DecimalNumber> number = scanDecimal(text);
    if (!number || number->length != text.size())
        return std::nullopt;
    // Looks at the digits without converting them, so no size overflows and no small fraction is
    // rounded away: "0.001" is true, "-0.0" false.
    const auto nonZero = [](std::string_view digits) {
        return digits.find_first_not_of('0') != std::string_view::npos;
    };
    return nonZero(number->whole) || nonZero(number->fraction);
}

std::optional<int16_t> toLeadingNumber(std::string_view line)
{
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return 0;
    const std::optional<DecimalNumber> number = scanDecimal(line.substr(start));
    if (!number)
        return 0;
    // Trailing text is ignored, so "12abc" gives 12, but "40000" gives nothing, not 0.
    return roundedToInt16(*number);
}
