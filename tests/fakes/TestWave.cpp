/*
 * Samples a 440 Hz sine around the 8-bit midpoint 128 and wraps it with riffWave.
 */
#include "TestWave.h"

#include "RiffWave.h"

#include <cmath>

std::vector<uint8_t> makeTestWave(int durationMs, uint32_t sampleRateHz)
{
    // 500 ms at 22050 Hz give 11025 samples.
    const uint32_t count = static_cast<uint32_t>(int64_t(sampleRateHz) * durationMs / 1000);
    std::vector<uint8_t> samples;
    samples.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
        samples.push_back(
            static_cast<uint8_t>(128 + 40 * std::sin(i * 2 * M_PI * 440 / sampleRateHz)));
    return riffWave(samples, sampleRateHz);
}
