#pragma once

#include <string>

// What the dot-matrix panel shows: LCDText fills line 1 (characters 1 to 16) and line 2
// (17 to 32); while the alarm rings LCDFlashText takes line 2 as if appended to LCDText.
// Both are 8-bit (Latin-1) text.
struct LCDLines
{
    std::string LCDText;
    std::string LCDFlashText;
};
