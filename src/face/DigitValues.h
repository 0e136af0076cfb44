#pragma once

#include <array>
#include <cstdint>
#include <string>

// The four digits of the face's HH:MM displays, from characters 1, 2, 4 and 5 of the 24-hour
// "hh:mm:ss" text. A character that is missing or no digit gives 0.
std::array<int16_t, 4> digitValues(const std::string &time24);
