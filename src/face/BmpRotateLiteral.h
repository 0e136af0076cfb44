#pragma once

#include "PixelBuffer.h"

// bmp_rotate's loop as it stands, working out every angle and distance on each step and reading
// all four points of every step. It is the yardstick the table-driven bmp_rotate is checked and
// measured against; the program draws with bmp_rotate.
void bmpRotateLiteral(const PixelBuffer &source, PixelBuffer &target, float theta);
