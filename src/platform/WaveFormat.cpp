/*
 * Finds the playing time in one pass over the chunks, front to back, keeping the byte rate of the
 * format chunk until the data chunk's size can be divided by it.
 */
#include "WaveFormat.h"

#include <cstring>

namespace {

uint32_t readLittleEndian32(const uint8_t *in)
{
    return static_cast<uint32_t>(in[0]) | static_cast<uint32_t>(in[1]) << 8
        | static_cast<uint32_t>(in[2]) << 16 | static_cast<uint32_t>(in[3]) << 24;
}

} // namespace

std::optional<int64_t> waveDurationMs(const uint8_t *data, size_t size)
{
    if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0
        || std::memcmp(data + 8, "WAVE", 4) != 0)
        return std::nullopt;

    std::optional<uint32_t> byteRate;
    size_t offset = 12;
    while (offset + 8 <= size) {
        const uint8_t *chunk = data + offset;
        const uint32_t chunkSize = readLittleEndian32(chunk + 4);
        const size_t body = offset + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16 || body + 16 > size)
                return std::nullopt;
            byteRate = readLittleEndian32(data + body + 8);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The format chunk has to come before the data chunk; a rate of 0 is turned away here
            // because it is the divisor below.
            if (!byteRate || *byteRate == 0)
                return std::nullopt;
            // A data chunk that claims more than the file holds plays only what is there.
            const uint64_t available = size - body;
            const uint64_t dataBytes = chunkSize < available ? chunkSize : available;
            // Multiplying before dividing keeps the milliseconds: 88200 bytes at 176400 bytes a
            // second give 88200000 / 176400 = 500. A remaining fraction is cut off.
            return static_cast<int64_t>(dataBytes * 1000 / *byteRate);
        }
        // Chunks are padded to an even size.
        offset = body + chunkSize + (chunkSize & 1);
    }
    return std::nullopt;
}
