#pragma once

#include "LittleEndian.h"

#include <cstdint>
#include <vector>

// A mono 8-bit RIFF wave laid out as the built-in sounds are: "fmt ", then a "fact" chunk, then
// "data", 56 bytes before the samples.
inline std::vector<uint8_t> riffWave(const std::vector<uint8_t> &samples, uint32_t sampleRateHz)
{
    auto putTag = [](std::vector<uint8_t> &out, const char *tag) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(tag[i]));
    };
    const auto count = static_cast<uint32_t>(samples.size());
    std::vector<uint8_t> out;
    out.reserve(56 + samples.size());
    putTag(out, "RIFF");
    putLittle32(out, 48 + count);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLittle32(out, 16);
    putLittle16(out, 1); // PCM
    putLittle16(out, 1); // mono
    putLittle32(out, sampleRateHz);
    putLittle32(out, sampleRateHz); // bytes a second
    putLittle16(out, 1);
    putLittle16(out, 8);
    putTag(out, "fact");
    putLittle32(out, 4);
    putLittle32(out, count);
    putTag(out, "data");
    putLittle32(out, count);
    for (const uint8_t sample : samples)
        out.push_back(sample);
    return out;
}
