/*
 * Picks the hour and minute digits out of a time text, skipping the colon: "09:47:30" gives 0, 9,
 * 4, 7.
 */
#include "DigitValues.h"

namespace {

int16_t digitAt(const std::string &text, size_t index)
{
    // The length is tested first, so a short or empty text yields 0 for its missing digits.
    if (index >= text.size() || text[index] < '0' || text[index] > '9')
        return 0;
    return static_cast<int16_t>(text[index] - '0');
}

} // namespace

std::array<int16_t, 4> digitValues(const std::string &time24)
{
    return { digitAt(time24, 0), digitAt(time24, 1), digitAt(time24, 3), digitAt(time24, 4) };
}
