#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// The playing time of a RIFF WAVE held in memory, from its header: the data chunk's size over
// the format chunk's byte rate. Nothing when the header is short or broken.
std::optional<int64_t> waveDurationMs(const uint8_t *data, size_t size);
