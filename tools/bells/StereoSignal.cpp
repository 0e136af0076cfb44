/*
 * Mixes, measures and fades two-channel sound held as floats. mixIn adds without limiting, so sums
 * can pass 1, and peak gives the largest absolute sample from which a gain can be worked out. The
 * loops take their length from left, so both channels must stay equally long.
 */
#include "StereoSignal.h"

#include <algorithm>
#include <cmath>

StereoSignal::StereoSignal(size_t frames) : left(frames, 0.0f), right(frames, 0.0f) { }

void StereoSignal::mixIn(const StereoSignal &source, size_t atFrame)
{
    // This also keeps the unsigned subtraction below from wrapping round.
    if (atFrame >= frames())
        return;
    const size_t count = std::min(source.frames(), frames() - atFrame);
    for (size_t i = 0; i < count; ++i) {
        left[atFrame + i] += source.left[i];
        right[atFrame + i] += source.right[i];
    }
}

float StereoSignal::peak() const
{
    float highest = 0.0f;
    for (size_t i = 0; i < frames(); ++i)
        highest = std::max({ highest, std::fabs(left[i]), std::fabs(right[i]) });
    return highest;
}

void StereoSignal::fadeOut(size_t fadeFrames)
{
    fadeFrames = std::min(fadeFrames, frames());
    const size_t start = frames() - fadeFrames;
    for (size_t i = 0; i < fadeFrames; ++i) {
        // A raised-cosine fade from 1 down to 0 on the very last frame.
        const double position = static_cast<double>(i + 1) / static_cast<double>(fadeFrames);
        // With fadeFrames at 4 the gains are about 0.85, 0.5, 0.15 and 0.
        const float gain = static_cast<float>(0.5 * (1.0 + std::cos(M_PI * position)));
        left[start + i] *= gain;
        right[start + i] *= gain;
    }
}
