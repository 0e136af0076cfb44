#pragma once

#include "StereoSignal.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr size_t waveHeaderBytes = 56;

// A whole RIFF WAVE file: PCM, 2 channels, 11025 frames a second, unsigned 8 bits, with a
// "fact" chunk before "data". The samples are scaled by gain and dithered; trailingZeroBytes
// follow the RIFF form outside its size.
std::vector<uint8_t> encodeWave8(
    const StereoSignal &signal, float gain, size_t trailingZeroBytes, uint32_t ditherSeed);

bool writeWholeFile(const std::string &path, const std::vector<uint8_t> &bytes);
