#include "AppFixture.h"

#include <cstring>

std::vector<uint8_t> AppTest::stubSound(int name, const std::string &type)
{
    if (type != "SOUND" || name < 1 || name > 16)
        return {};
    // One second of silence at 11025 frames, 2 channels, 8 bits; the name goes into the first
    // sample so a test can tell the sounds apart.
    const uint32_t dataBytes = 22050;
    std::vector<uint8_t> riff(44 + dataBytes, 128);
    auto put32 = [&](size_t offset, uint32_t value) {
        for (int byte = 0; byte < 4; ++byte)
            riff[offset + byte] = static_cast<uint8_t>(value >> (8 * byte));
    };
    auto put16 = [&](size_t offset, uint16_t value) {
        riff[offset] = static_cast<uint8_t>(value);
        riff[offset + 1] = static_cast<uint8_t>(value >> 8);
    };
    std::memcpy(&riff[0], "RIFF", 4);
    put32(4, static_cast<uint32_t>(riff.size() - 8));
    std::memcpy(&riff[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 2);
    put32(24, 11025);
    put32(28, 22050);
    put16(32, 2);
    put16(34, 8);
    std::memcpy(&riff[36], "data", 4);
    put32(40, dataBytes);
    riff[44] = static_cast<uint8_t>(name);
    return riff;
}
