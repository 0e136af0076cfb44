#pragma once

#include <cmath>

// Every place and size in the windows is written in twips, 15 to a pixel.
constexpr int kTwipsPerPixel = 15;

// Twips to whole pixels; positions and sizes given in twips are multiples of 15 nearly
// everywhere, and the rest (3949.75 twips) round to the nearest pixel.
inline int twipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

inline double pixelsToTwips(int pixels)
{
    return static_cast<double>(pixels) * kTwipsPerPixel;
}
