#include "TollSound.h"

#include "BellStrike.h"

namespace {

// E3, an octave below the lowest quarter bell, as an hour bell stands below its quarter chime.
constexpr double tenorPrimeHz = 164.81;
constexpr double tenorRingSeconds = 12.0;

} // namespace

StereoSignal tenorStroke(size_t frames)
{
    return strikeBell(BellTone { tenorPrimeHz, tenorRingSeconds, 0.0 }, frames);
}

StereoSignal tollSound(
    const StereoSignal &stroke, int strokes, size_t spacingFrames, size_t totalFrames)
{
    StereoSignal toll(totalFrames);
    for (int i = 0; i < strokes; ++i)
        toll.mixIn(stroke, static_cast<size_t>(i) * spacingFrames);
    return toll;
}
