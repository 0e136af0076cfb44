#pragma once

#include "PixelBuffer.h"

#include <cstdint>
#include <utility>
#include <vector>

// Pixels of a picture as they were before a drawing changed them: the index into its pixels and
// the old colour, in the order they were drawn over.
using OverdrawnPixels = std::vector<std::pair<uint32_t, uint32_t>>;

// Turns the source bitmap by theta radians (clockwise on the screen) about its centre and plots
// it about the target's centre, shifted 3 pixels right and 1 down. Pure white pixels of the
// source are transparent; points outside the source are skipped, points outside the target are
// not drawn. The scale sizes of both pictures are the buffers' sizes. With overdrawn, every
// pixel of the target drawn over is added to it with its colour from before.
void bmp_rotate(const PixelBuffer &source, PixelBuffer &target, float theta,
    OverdrawnPixels *overdrawn = nullptr);

// The centre of a picture along one side: half its scale size, rounded half to even (55 gives
// 28, 463 gives 232, 529 gives 264).
int16_t rotationCentre(int scaleSize);

// The angle of the offset (i, j) of the target's quarter, in single precision: the arctangent of
// j / i, and the fixed 3.14159265359 / 2 on the column i = 0, where j / i has no value.
float rotationAngle(int16_t i, int16_t j);

// The half-side n of the square that the rotation fills about the target's centre: half the
// larger scale side, less one, rounded half to even (529 x 517 gives 264).
int16_t rotationHalfSide(int scaleWidth, int scaleHeight);
