#include "TestWave.h"

#include <cmath>

namespace {

void put32(std::vector<uint8_t> &out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void put16(std::vector<uint8_t> &out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void putTag(std::vector<uint8_t> &out, const char *tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(tag[i]));
}

} // namespace

std::vector<uint8_t> makeTestWave(int durationMs, uint32_t sampleRateHz)
{
    const uint32_t samples = static_cast<uint32_t>(int64_t(sampleRateHz) * durationMs / 1000);
    std::vector<uint8_t> out;
    out.reserve(56 + samples);
    putTag(out, "RIFF");
    put32(out, 48 + samples);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, sampleRateHz);
    put32(out, sampleRateHz); // bytes a second
    put16(out, 1);
    put16(out, 8);
    putTag(out, "fact");
    put32(out, 4);
    put32(out, samples);
    putTag(out, "data");
    put32(out, samples);
    for (uint32_t i = 0; i < samples; ++i)
        out.push_back(static_cast<uint8_t>(128 + 40 * std::sin(i * 2 * M_PI * 440 / sampleRateHz)));
    return out;
}
