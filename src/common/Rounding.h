#pragma once

#include <cmath>
#include <cstdint>

// Real values become integers by rounding to the nearest, a half going to the even
// neighbour (27.5 gives 28, 26.5 gives 26), as every conversion in the clock does.
inline double roundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5)
        return floor + 1;
    if (fraction < 0.5)
        return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

inline int16_t roundToInt16(double value)
{
    return static_cast<int16_t>(roundHalfEven(value));
}
