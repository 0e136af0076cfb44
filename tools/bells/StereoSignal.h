#pragma once

#include <cstddef>
#include <vector>

// Two channels of samples in the range -1 to 1, for mixing before the 8-bit conversion.
struct StereoSignal
{
    std::vector<float> left;
    std::vector<float> right;

    explicit StereoSignal(size_t frames = 0);
    size_t frames() const { return left.size(); }

    // Adds source into this signal from atFrame on; whatever would run past the end is cut.
    void mixIn(const StereoSignal &source, size_t atFrame);

    float peak() const;

    // Fades the last fadeFrames to silence, so a bell still ringing at the end is not cut off
    // with a click.
    void fadeOut(size_t fadeFrames);
};
