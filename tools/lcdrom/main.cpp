// Writes the character ROM "LCDROM.bin" from the readable glyph table.
// Usage: belfry_lcdrom GLYPH_TABLE OUTPUT

#include "GlyphTable.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

// Exit status is 2 for a wrong argument count, 1 when reading, building or writing fails, and 0
// once the ROM is written.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: belfry_lcdrom GLYPH_TABLE OUTPUT\n";
        return 2;
    }
    const std::string tablePath = argv[1];
    const std::string outputPath = argv[2];

    std::ifstream tableFile(tablePath, std::ios::binary);
    if (!tableFile) {
        std::cerr << tablePath << ": cannot be read\n";
        return 1;
    }
    std::ostringstream table;
    table << tableFile.rdbuf();

    const lcdrom::RomBuild build = lcdrom::buildRom(table.str());
    if (!build.error.empty()) {
        std::cerr << tablePath << ":" << build.errorLine << ": " << build.error << "\n";
        // Drops a ROM left by an earlier run, so a faulty table can't go unnoticed behind an old
        // output file.
        std::remove(outputPath.c_str());
        return 1;
    }

    std::ofstream output(outputPath, std::ios::binary | std::ios::trunc);
    output.write(reinterpret_cast<const char *>(build.rom.data()),
        static_cast<std::streamsize>(build.rom.size()));
    // Closing flushes the buffer, so the check below also catches a write that fails as late as
    // this, such as on a full disk.
    output.close();
    if (!output) {
        std::cerr << outputPath << ": cannot be written\n";
        std::remove(outputPath.c_str());
        return 1;
    }
    return 0;
}
