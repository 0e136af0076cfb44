/*
 * Checks the finished character ROM file dot by dot, apart from the code that generates it. Each
 * test reads the whole file anew and finds a dot by code, column and row. Known glyphs, the
 * undrawn cells and the blank codes are looked at in turn.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The file's layout written out here on its own, so the test does not trust the generator's.
size_t offsetOf(int code, int column, int row)
{
    // Codes run fastest, then columns, then rows: 'g' at column 2, row 7 is 103 + 258 + 5418 =
    // 5779.
    return static_cast<size_t>(code + 129 * column + 774 * row);
}

// A file that can't be opened gives an empty vector, which the size checks in the tests then
// report.
std::vector<unsigned char> readRom()
{
    std::ifstream file(BELFRY_LCDROM_FILE, std::ios::binary);
    return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
}

bool glyphIsBlank(const std::vector<unsigned char> &rom, int code)
{
    // Looks at the full cell of 6 by 9, including the column and row that hold no drawing.
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 6; ++column) {
            if (rom[offsetOf(code, column, row)] != 0)
                return false;
        }
    }
    return true;
}

} // namespace

TEST(LcdRomFile, HoldsExactlyOneByteForEveryDotOfTheCharacterSet)
{
    EXPECT_EQ(readRom().size(), 6966u);
}

TEST(LcdRomFile, GlyphDotsSitAtTheirOffsets)
{
    struct Row
    {
        const char *name;
        char character;
        int column;
        int row;
        bool lit;
    };
    const Row rows[] = {
        { "A: top row starts unlit", 'A', 0, 0, false },
        { "A: top row middle lit", 'A', 2, 0, true },
        { "A: crossbar left end", 'A', 0, 4, true },
        { "A: crossbar right end", 'A', 4, 4, true },
        { "A: right leg foot", 'A', 4, 6, true },
        { "A: cursor row unlit", 'A', 2, 7, false },
        { "colon: upper dot", ':', 1, 1, true },
        { "colon: between the dots", ':', 1, 3, false },
        { "one: the stem", '1', 2, 3, true },
        { "one: left of the stem", '1', 0, 3, false },
        { "g: descender in the last drawn row", 'g', 2, 7, true },
        { "underscore: bottom bar", '_', 0, 6, true },
    };
    const std::vector<unsigned char> rom = readRom();
    // Must stop the test on a wrong size, since the lookups below are unchecked; the highest
    // offset is 128 + 645 + 6192 = 6965.
    ASSERT_EQ(rom.size(), 6966u);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(rom[offsetOf(row.character, row.column, row.row)], row.lit ? 1 : 0);
    }
}

TEST(LcdRomFile, UndrawnColumnAndRowStayUnlitAndEveryByteIsZeroOrOne)
{
    const std::vector<unsigned char> rom = readRom();
    ASSERT_EQ(rom.size(), 6966u);
    for (int code = 0; code < 129; ++code) {
        SCOPED_TRACE(code);
        // Column 5 and row 8 are the last of the cell and make the gap between neighbouring
        // characters.
        for (int row = 0; row < 9; ++row)
            EXPECT_EQ(rom[offsetOf(code, 5, row)], 0);
        for (int column = 0; column < 6; ++column)
            EXPECT_EQ(rom[offsetOf(code, column, 8)], 0);
    }
    for (unsigned char dot : rom)
        EXPECT_LE(dot, 1);
}

TEST(LcdRomFile, EmptyCellAndUndrawnCodesAreBlankWhilePrintableCharactersShow)
{
    const std::vector<unsigned char> rom = readRom();
    ASSERT_EQ(rom.size(), 6966u);
    EXPECT_TRUE(glyphIsBlank(rom, 0));
    EXPECT_TRUE(glyphIsBlank(rom, ' '));
    // The codes on either side of the printable range, and the last one in the table.
    for (int code : { 1, 31, 127, 128 })
        EXPECT_TRUE(glyphIsBlank(rom, code)) << "code " << code;
    for (int code = 33; code <= 126; ++code)
        EXPECT_FALSE(glyphIsBlank(rom, code)) << "code " << code;
}
