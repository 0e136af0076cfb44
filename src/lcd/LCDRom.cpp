#include "LCDRom.h"

#include <cstdio>

uint8_t LCDRom::at(int code, int column, int row) const
{
    if (code < 0 || code >= kLCDRomCodes || column < 0 || column >= kLCDRomColumns || row < 0
        || row >= kLCDRomRows)
        return 0;
    return bytes[static_cast<size_t>(
        code + kLCDRomCodes * column + kLCDRomCodes * kLCDRomColumns * row)];
}

LCDRom readLCDRom(const std::string &path)
{
    LCDRom rom;
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return rom;
    // A short read leaves the rest of the table 0; a folder opens but reads nothing.
    std::fread(rom.bytes.data(), 1, rom.bytes.size(), file);
    std::fclose(file);
    return rom;
}
