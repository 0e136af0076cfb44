#pragma once

#include "PixelBuffer.h"

// The hand rotation in its direct form: it works out every angle and distance on each step and
// reads all four points of every step. The table-driven bmp_rotate must draw exactly what this
// draws; the unit tests check that and the benchmark measures what the tables save. The program
// itself never calls it, so it lives with the tests.
void bmpRotateLiteral(const PixelBuffer &source, PixelBuffer &target, float theta);
