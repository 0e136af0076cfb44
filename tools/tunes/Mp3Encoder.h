#pragma once

#include <cstdint>
#include <vector>

// Encodes 16-bit mono samples as an MP3 stream at bitrateKbps; empty when the encoder fails.
std::vector<uint8_t> encodeMp3(
    const std::vector<int16_t> &samples, int sampleRate, int bitrateKbps);
