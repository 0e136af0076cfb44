/*
 * Lays a NOTIFYICONDATA out as 88 bytes, six 32-bit numbers and then the tip, and reads the tip as
 * a string.
 */
#include "NotifyIconData.h"

#include <algorithm>
#include <cstring>

namespace {

void putLittleEndian32(uint8_t *out, uint32_t value)
{
    // Lowest byte first on any host: 0x12345678 becomes 78 56 34 12.
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<uint8_t>(value >> (8 * i));
}

} // namespace

std::array<uint8_t, 88> toBytes(const NOTIFYICONDATA &data)
{
    std::array<uint8_t, 88> bytes {};
    putLittleEndian32(&bytes[0], data.cbSize);
    putLittleEndian32(&bytes[4], data.hWnd);
    putLittleEndian32(&bytes[8], data.uID);
    putLittleEndian32(&bytes[12], data.uFlags);
    putLittleEndian32(&bytes[16], data.uCallbackMessage);
    putLittleEndian32(&bytes[20], data.hIcon);
    // The tip's 64 bytes fill offsets 24 to 87, whatever follows a NUL included.
    std::memcpy(&bytes[24], data.szTip.data(), data.szTip.size());
    return bytes;
}

std::string tipText(const NOTIFYICONDATA &data)
{
    // A tip that fills all 64 characters without a NUL ends at the field's end.
    const auto end = std::find(data.szTip.begin(), data.szTip.end(), '\0');
    return std::string(data.szTip.begin(), end);
}
