/*
 * Draws two lines of 16 character cells into pixel buffers and checks the result by reading pixels
 * back and counting colours. The tests build their ROMs in memory, so each knows which dots must
 * light. For whole texts, a ROM whose glyphs spell their own codes lets shownCells turn the
 * picture back into a string. Most tests go through draw, which starts from a new panel state; the
 * sizing test keeps one state over two calls, because the first call changes it.
 */
#include "DrawLCD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace std::string_literals;

namespace {

// The panel's inner area for dots of 2 pixels: the dots reach x 255 and y 50.
constexpr int kWidth = 261;
constexpr int kHeight = 52;

const uint32_t kBack = rgb(192, 255, 192);
const uint32_t kUnlit = rgb(0, 255, 0);
const uint32_t kBlack = rgb(0, 0, 0);

// The offset is not checked, so code, column and row must stay within 0 to 128, 0 to 5 and 0 to 8.
// Code varies fastest: 129 codes to a column, and 6 x 129 = 774 bytes to a row.
void setDot(LCDRom &rom, int code, int column, int row, uint8_t value)
{
    rom.bytes[static_cast<size_t>(code + 129 * column + 774 * row)] = value;
}

// A ROM in which every glyph tells its own code: code c lights the dots that spell c + 1 in
// binary along row 0 (columns 0 to 4) and row 1 (columns 0 to 2), so glyph 0 is one dot, not none.
LCDRom numberingRom()
{
    LCDRom rom;
    // Code 65 is stored as 66, binary 1000010: bits 1 and 6 are set, which light column 1 of row 0
    // and column 1 of row 1. The highest value, 129 for code 128, still fits the 8 bits.
    for (int code = 0; code < 129; ++code)
        for (int bit = 0; bit < 8; ++bit)
            if ((code + 1) >> bit & 1)
                setDot(rom, code, bit % 5, bit / 5, 1);
    return rom;
}

// The code that the numbering ROM's glyph in a cell spells, or -1 for a cell with no lit dot.
int shownCode(const PixelBuffer &image, int line, int cell, uint32_t lit = kBlack)
{
    int value = 0;
    // Reads the top-left pixel of each dot, taking the bits in the order numberingRom wrote them.
    // It therefore works only on images drawn with that ROM, dots of 2 pixels and the lit colour
    // passed in.
    for (int bit = 0; bit < 8; ++bit)
        if (image.get(lcdDotX(2, cell, bit % 5), lcdDotY(2, line, bit / 5)) == lit)
            value |= 1 << bit;
    return value - 1;
}

// The 32 codes the cells show, glyph 0 written as '\0'.
std::string shownCells(const PixelBuffer &image)
{
    // A cell without a lit dot gives -1, stored as the byte 0xFF. No expected string holds that
    // byte, so an undrawn cell cannot pass for glyph 0.
    std::string cells;
    for (int line = 0; line < 2; ++line)
        for (int cell = 0; cell < 16; ++cell)
            cells += static_cast<char>(shownCode(image, line, cell));
    return cells;
}

// The cells expected: the given characters, then glyph 0 up to 32 cells.
std::string cellsOf(std::string shown)
{
    // resize also cuts, so a text of more than 32 characters would lose its end here.
    shown.resize(32, '\0');
    return shown;
}

int countOf(const PixelBuffer &image, uint32_t colour)
{
    return static_cast<int>(std::count(image.pixels.begin(), image.pixels.end(), colour));
}

std::optional<LCDSizing> draw(PixelBuffer &image, const LCDLines &lines, const LCDRom &rom,
    bool ringing = false, int16_t level = 0)
{
    // A new state for each call makes every drawing a first one, with the default dot size.
    // Callers that need another dot size or a second drawing must call DrawLCD themselves.
    LCDPanelState state;
    return DrawLCD(state, image, lines, ringing, level, rom);
}

} // namespace

TEST(DrawLCD, LitDotLandsWhereCellColumnLineAndRowPlaceIt)
{
    struct Row
    {
        const char *name;
        int32_t dotSize;
        int line, cell, column, row;
        int x, y; // top-left pixel of the dot, worked out by hand
    };
    const Row rows[] = {
        { "first dot", 2, 0, 0, 0, 0, 2, 3 },
        { "next column", 2, 0, 0, 1, 0, 5, 3 },
        { "next row", 2, 0, 0, 0, 1, 2, 6 },
        { "next cell", 2, 0, 1, 0, 0, 18, 3 },
        { "second line", 2, 1, 0, 0, 0, 2, 28 },
        { "last dot of the panel", 2, 1, 15, 4, 7, 254, 49 },
        { "dots of 3 pixels", 3, 1, 1, 2, 3, 32, 49 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        LCDRom rom;
        setDot(rom, 1, row.column, row.row, 1);
        LCDLines lines;
        // Spaces fill the other 31 cells. Their glyph has no lit dot in this ROM, so the one dot
        // set for code 1 is the only black on the panel.
        lines.LCDText.assign(32, ' ');
        lines.LCDText[static_cast<size_t>(row.line * 16 + row.cell)] = '\x01';
        LCDPanelState state { row.dotSize, -1 };
        // Dots of 3 pixels reach x 336 and y 67, so the image is larger than the usual panel;
        // clipped dots would spoil the counts below.
        PixelBuffer image(kWidth + 100, kHeight + 30);
        DrawLCD(state, image, lines, false, 0, rom);

        const int S = row.dotSize;
        for (int dy = 0; dy < S; ++dy)
            for (int dx = 0; dx < S; ++dx)
                EXPECT_EQ(image.get(row.x + dx, row.y + dy), kBlack);
        EXPECT_EQ(countOf(image, kBlack), S * S);
        // The panel has 2 x 16 x 5 x 8 = 1280 dots, and all but the lit one must be painted unlit.
        EXPECT_EQ(countOf(image, kUnlit), 1280 * S * S - S * S);
        EXPECT_EQ(image.get(row.x + S, row.y), kBack) << "the gap after the dot";
    }
}

TEST(DrawLCD, CellsShowTheCodesOfTextAndFlashText)
{
    const std::string sixteen = "Time:14:05:09   ";
    const std::string alarm28 = "Alarm Time          07:30:00";
    const std::string flash = "     Alarm!";
    struct Row
    {
        const char *name;
        std::string text, flashText;
        bool ringing;
        std::string cells;
    };
    const Row rows[] = {
        { "empty text shows glyph 0 everywhere", "", "", false, cellsOf("") },
        { "16 characters fill line 1 only", sixteen, "", false, cellsOf(sixteen) },
        { "28 characters run 12 cells into line 2", alarm28, "", false, cellsOf(alarm28) },
        { "characters past 32 are not shown", std::string(40, 'x'), "", false,
            std::string(32, 'x') },
        { "flash text is ignored while not ringing", sixteen, flash, false, cellsOf(sixteen) },
        { "ringing after 16 characters starts line 2", sixteen, flash, true,
            cellsOf(sixteen + flash) },
        { "ringing with no flash text leaves line 2 at glyph 0", sixteen, "", true,
            cellsOf(sixteen) },
        { "ringing after 10 characters loses the flash text's first 6", "Wake up!!!", flash, true,
            cellsOf("Wake up!!!" + std::string(6, '\0') + "larm!") },
        { "ringing after 20 characters puts blanks before it", std::string(20, 'm'), flash, true,
            cellsOf(std::string(16, 'm') + "    " + "     Alarm!") },
        { "codes above 128 show glyph 0", "\xE9t\xC3\xA9", "", false, cellsOf("\0t\0\0"s) },
        { "code 128 has a glyph", "\x80", "", false, cellsOf("\x80") },
    };
    const LCDRom rom = numberingRom();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        PixelBuffer image(kWidth, kHeight);
        draw(image, { row.text, row.flashText }, rom, row.ringing);
        EXPECT_EQ(shownCells(image), row.cells);
    }
}

TEST(DrawLCD, OnlyByteValueOneInTheDrawnColumnsAndRowsLights)
{
    // Five bytes are set for "A", but only the one holding 1 in a drawn place may light. Two cells
    // with one dot of 2 x 2 pixels each give the 8 black pixels.
    LCDRom rom;
    setDot(rom, 'A', 0, 0, 1);
    setDot(rom, 'A', 1, 0, 2);
    setDot(rom, 'A', 2, 0, 255);
    setDot(rom, 'A', 5, 0, 1); // column 5 is read but never drawn
    setDot(rom, 'A', 0, 8, 1); // nor is row 8
    PixelBuffer image(kWidth, kHeight);
    draw(image, { "AA", "" }, rom);

    EXPECT_EQ(countOf(image, kBlack), 2 * 4);
    EXPECT_EQ(image.get(lcdDotX(2, 0, 0), 3), kBlack);
    EXPECT_EQ(image.get(lcdDotX(2, 0, 1), 3), kUnlit);
    EXPECT_EQ(image.get(lcdDotX(2, 0, 2), 3), kUnlit);
    EXPECT_EQ(image.get(lcdDotX(2, 0, 5), 3), kBack);
    EXPECT_EQ(image.get(2, lcdDotY(2, 0, 8)), kBack);
}

TEST(DrawLCD, LitDotsTakeTheDotLevelAsGrey)
{
    struct Row
    {
        const char *name;
        int16_t level;
        uint32_t colour;
    };
    const Row rows[] = {
        { "level 0 is black", 0, rgb(0, 0, 0) },
        { "level 200", 200, rgb(200, 200, 200) },
        { "hand-edited 300 draws as 255", 300, rgb(255, 255, 255) },
        { "hand-edited -20 draws as 0", -20, rgb(0, 0, 0) },
    };
    LCDRom rom;
    setDot(rom, 'A', 0, 0, 1);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        PixelBuffer image(kWidth, kHeight);
        draw(image, { "A", "" }, rom, false, row.level);
        EXPECT_EQ(image.get(2, 3), row.colour);
        // The corner opposite (2, 3) in the same dot, so the grey must fill all of it.
        EXPECT_EQ(image.get(3, 4), row.colour);
        EXPECT_EQ(countOf(image, row.colour), 4);
    }
}

TEST(DrawLCD, EmptyRomDrawsUnlitDotsOnTheBackground)
{
    // The starting colour is neither of the two drawn ones. The unlit and background counts add up
    // to the whole image, which proves that the old picture is painted over.
    PixelBuffer image(kWidth, kHeight, 0xFF123456u);
    draw(image, { "Time:14:05:09   ", "" }, LCDRom {});
    EXPECT_EQ(countOf(image, kUnlit), 1280 * 4);
    EXPECT_EQ(countOf(image, kBack), kWidth * kHeight - 1280 * 4);
    EXPECT_EQ(image.get(0, 0), kBack);
    EXPECT_EQ(image.get(255, 50), kUnlit);
    EXPECT_EQ(image.get(256, 51), kBack);
}

TEST(DrawLCD, FirstDrawingSizesThePanelOnceAndLaterOnesDoNot)
{
    // The same state goes into both calls: the first returns a sizing and leaves LCDNeedsSizing at
    // 0, which keeps the second from returning another, even though its text differs.
    LCDPanelState state;
    PixelBuffer image(kWidth, kHeight);
    const auto first = DrawLCD(state, image, {}, false, 0, LCDRom {});
    ASSERT_TRUE(first.has_value());
    EXPECT_DOUBLE_EQ(first->lcdWidthTwips, 3949.75);
    EXPECT_DOUBLE_EQ(first->lcdHeightTwips, 810);
    EXPECT_EQ(state.LCDNeedsSizing, 0);

    const auto second = DrawLCD(state, image, { "Time:14:05:09   ", "" }, false, 0, LCDRom {});
    EXPECT_FALSE(second.has_value());
    EXPECT_EQ(state.LCDNeedsSizing, 0);
}

TEST(DrawLCD, ImageSmallerThanThePanelIsDrawnClipped)
{
    LCDRom rom;
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 8; ++row)
            setDot(rom, 'A', column, row, 1);
    // Seven by five pixels hold just the first two dots of the top row. Pixel (6, 4) is both the
    // last of the image and the bottom-right corner of the second dot.
    PixelBuffer small(7, 5);
    draw(small, { std::string(32, 'A'), "" }, rom);
    EXPECT_EQ(small.get(2, 3), kBlack);
    EXPECT_EQ(small.get(6, 4), kBlack);

    // With no pixels at all, drawing must neither write nor make the buffer grow.
    PixelBuffer none;
    draw(none, { std::string(32, 'A'), "" }, rom);
    EXPECT_TRUE(none.pixels.empty());
}
