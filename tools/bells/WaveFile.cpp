#include "WaveFile.h"

#include "BellStrike.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

void putText(std::vector<uint8_t> &out, const char *text)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(text[i]));
}

void put16(std::vector<uint8_t> &out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value & 0xff));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xff));
}

void put32(std::vector<uint8_t> &out, uint32_t value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// Triangular dither of one step keeps the quiet ends of the decays a soft hiss instead of the
// rough buzz that plain rounding to 8 bits gives; a fixed generator keeps every build the same.
class Dither
{
public:
    explicit Dither(uint32_t seed) : m_state(seed) { }
    double next() { return uniform() - uniform(); }

private:
    double uniform()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<double>(m_state >> 8) / 16777216.0;
    }
    uint32_t m_state;
};

uint8_t toUnsigned8(double sample, Dither &dither)
{
    // Full dither down to an eighth of a step keeps the last of a bell's ring audible, as it is
    // in the tower, instead of rounding it away to silence; below that the dither shrinks with
    // the signal, so the faded ends are true silence (128).
    const double scaled = sample * 127.0;
    const double ditherAmount = std::min(1.0, 8.0 * std::fabs(scaled));
    const double value = std::round(128.0 + scaled + dither.next() * ditherAmount);
    return static_cast<uint8_t>(std::clamp(value, 0.0, 255.0));
}

} // namespace

std::vector<uint8_t> encodeWave8(
    const StereoSignal &signal, float gain, size_t trailingZeroBytes, uint32_t ditherSeed)
{
    constexpr uint32_t channels = 2;
    constexpr uint32_t bitsPerSample = 8;
    constexpr uint32_t blockAlign = channels * bitsPerSample / 8;
    const auto frames = static_cast<uint32_t>(signal.frames());
    const uint32_t dataBytes = frames * blockAlign;

    std::vector<uint8_t> out;
    out.reserve(waveHeaderBytes + dataBytes + trailingZeroBytes);
    putText(out, "RIFF");
    put32(out, static_cast<uint32_t>(waveHeaderBytes - 8 + dataBytes));
    putText(out, "WAVE");
    putText(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, channels);
    put32(out, bellSampleRate);
    put32(out, bellSampleRate * blockAlign);
    put16(out, blockAlign);
    put16(out, bitsPerSample);
    putText(out, "fact");
    put32(out, 4);
    put32(out, frames);
    putText(out, "data");
    put32(out, dataBytes);

    Dither dither(ditherSeed);
    for (uint32_t i = 0; i < frames; ++i) {
        out.push_back(toUnsigned8(signal.left[i] * gain, dither));
        out.push_back(toUnsigned8(signal.right[i] * gain, dither));
    }
    out.insert(out.end(), trailingZeroBytes, 0);
    return out;
}

bool writeWholeFile(const std::string &path, const std::vector<uint8_t> &bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(
        reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}
