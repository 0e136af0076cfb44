#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// "LCDROM.bin" holds one byte per dot: 129 character codes, 6 dot columns and 9 dot rows, the
// code varying fastest, then the column, then the row. A byte of 1 is a lit dot.
constexpr int kLCDRomCodes = 129;
constexpr int kLCDRomColumns = 6;
constexpr int kLCDRomRows = 9;
constexpr size_t kLCDRomSize = 6966;
static_assert(kLCDRomSize == size_t(kLCDRomCodes) * kLCDRomColumns * kLCDRomRows);

struct LCDRom
{
    std::array<uint8_t, kLCDRomSize> bytes {};

    // The byte of one dot, at offset code + 129 * column + 774 * row. A dot outside the ROM reads
    // as 0, an unlit dot, so no caller can read past the table.
    uint8_t at(int code, int column, int row) const;
};

// Reads the first 6966 bytes of the file in one read. Whatever the file cannot give (it is
// missing, empty, short, or no readable file at all) stays 0, and the call returns quietly.
LCDRom readLCDRom(const std::string &path);
