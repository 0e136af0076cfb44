#pragma once

#include <algorithm>
#include <cstdint>

// F1 and F2 step the grey of the lit dots by 50 between 0 and 200. The bounds are strict and the
// step is not clamped: keys alone only reach 0, 50, ..., 200, while a level edited by hand in the
// settings file steps from where it stands (30 goes to -20). The drawing clamps, not the keys.
inline int16_t darkerLevel(int16_t LCDDotLevel)
{
    return LCDDotLevel > 0 ? static_cast<int16_t>(LCDDotLevel - 50) : LCDDotLevel;
}

inline int16_t lighterLevel(int16_t LCDDotLevel)
{
    return LCDDotLevel < 200 ? static_cast<int16_t>(LCDDotLevel + 50) : LCDDotLevel;
}

// The grey a level draws with: a level outside 0..255 stays as stored but draws at the nearer end.
inline uint8_t drawnGrey(int16_t LCDDotLevel)
{
    return static_cast<uint8_t>(std::clamp<int16_t>(LCDDotLevel, 0, 255));
}
