/*
 * Turns 16- and 32-bit values into bytes, lowest byte first, and back by shifts, so the result
 * does not depend on the host's byte order.
 */
#pragma once

#include <cstddef>
#include <cstdint>

// Little-endian words out of a byte record: the tray record, RIFF headers.
inline uint32_t readLittle32(const uint8_t *bytes)
{
    // Widened before the shift, because a byte of 0x80 or more promoted to int would run into the
    // sign bit at 24.
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8)
        | (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

inline uint16_t readLittle16(const uint8_t *bytes)
{
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

// The caller keeps offset + 4 within the size of bytes.
template <class Bytes> uint32_t readLittle32(const Bytes &bytes, size_t offset)
{
    return readLittle32(bytes.data() + offset);
}

template <class Bytes> uint16_t readLittle16(const Bytes &bytes, size_t offset)
{
    return readLittle16(bytes.data() + offset);
}

#include <vector>

inline void putLittle32(std::vector<uint8_t> &out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

inline void putLittle16(std::vector<uint8_t> &out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}
