#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The reader's conversions of one line of the settings file. Each gives nothing when the line
// does not convert, and the reader then stops.

// A decimal number with an optional sign and blanks before and after it; a fraction is rounded
// to the nearest whole number, a half to the even neighbour. Exponent forms ("1E2"), other
// bases and blanks between the sign and the digits are other text: the writer never puts them
// in the file, so a line holding them was edited by hand and is refused rather than guessed at.
std::optional<int16_t> toWholeNumber(std::string_view line);

// "True" or "False" exactly, or a decimal number of any size that gives false when it is 0.
std::optional<bool> toFlag(std::string_view line);

// The number at the start of the line after blanks and tabs, rounded like a whole number; a line
// that does not start with a number gives 0. Only a number outside the 16-bit range fails.
std::optional<int16_t> toLeadingNumber(std::string_view line);
