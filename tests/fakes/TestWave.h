#pragma once

#include <cstdint>
#include <vector>

// A RIFF WAVE in the layout of the built-in sounds (mono, 8-bit, with the "fact" chunk: a
// 56-byte header) that lasts the given time: a quiet tone, so a disk recording is not silence.
std::vector<uint8_t> makeTestWave(int durationMs, uint32_t sampleRateHz = 22050);
