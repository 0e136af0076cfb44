#pragma once

#include "PixelBuffer.h"

class QImage;

// The window pictures arrive as QImage; the pixel work wants plain buffers.
PixelBuffer toPixelBuffer(const QImage &image);
