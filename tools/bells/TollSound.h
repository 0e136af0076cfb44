#pragma once

#include "StereoSignal.h"

// The tenor bell that tolls the hours, one blow of it long enough to ring under later strokes.
StereoSignal tenorStroke(size_t frames);

// strokes blows of the stroke, one every spacingFrames from the first frame on, in a sound of
// totalFrames; the last blow rings until the end.
StereoSignal tollSound(
    const StereoSignal &stroke, int strokes, size_t spacingFrames, size_t totalFrames);
