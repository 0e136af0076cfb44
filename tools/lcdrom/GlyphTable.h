#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The character ROM "LCDROM.bin": one byte per dot, 1 for a lit dot. The code varies fastest,
// then the column, then the row, so the program fills its table in one read.
namespace lcdrom {

constexpr int codeCount = 129;
constexpr int columnCount = 6;
constexpr int rowCount = 9;
constexpr int romSize = codeCount * columnCount * rowCount;

// Only these columns and rows are drawn; the last column and row of each code stay unlit.
constexpr int glyphWidth = 5;
constexpr int glyphHeight = 8;

constexpr int romOffset(int code, int column, int row)
{
    return code + codeCount * column + codeCount * columnCount * row;
}

struct RomBuild
{
    std::vector<uint8_t> rom; // romSize bytes, unless error is set
    std::string error; // what is wrong with the table, empty on success
    int errorLine = 0; // the line of the table that holds the fault, counted from 1
};

// Reads the glyph table: for each code a header line "code N" (anything after the number is a
// label), then glyphHeight lines of glyphWidth dots, '#' lit and '.' unlit. Blank lines and
// lines starting with ';' are ignored. Codes the table leaves out are blank.
RomBuild buildRom(std::string_view table);

} // namespace lcdrom
