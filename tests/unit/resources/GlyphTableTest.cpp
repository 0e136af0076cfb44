/*
 * Checks the step from a text table of drawn glyphs to the character ROM, first through buildRom
 * and then through the generator program. A good table gives 6966 bytes, one for each dot, and an
 * empty error. A malformed one gives an error with its line number and no ROM.
 */
#include "GlyphTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::string letterT = "code 84 'T'\n"
                            "#####\n"
                            "..#..\n"
                            "..#..\n"
                            "..#..\n"
                            "..#..\n"
                            "..#..\n"
                            "..#..\n"
                            ".....\n";

} // namespace

TEST(GlyphTable, PlacesEachDotAtItsOffsetAndLeavesOtherCodesBlank)
{
    const lcdrom::RomBuild build = lcdrom::buildRom("; a comment\n\n" + letterT);
    ASSERT_EQ(build.error, "");
    ASSERT_EQ(build.rom.size(), 6966u);
    // The index is code + 129 * column + 774 * row, where 774 is 129 codes times 6 columns, and 9
    // rows make 6966 bytes.
    EXPECT_EQ(build.rom[84 + 129 * 0 + 774 * 0], 1);
    EXPECT_EQ(build.rom[84 + 129 * 4 + 774 * 0], 1);
    EXPECT_EQ(build.rom[84 + 129 * 2 + 774 * 6], 1);
    EXPECT_EQ(build.rom[84 + 129 * 0 + 774 * 1], 0);
    int lit = 0;
    for (unsigned char dot : build.rom)
        lit += dot;
    // Five dots in the bar and six in the stem; more would mean that dots leaked into other codes
    // or the undrawn cells.
    EXPECT_EQ(lit, 11);
}

TEST(GlyphTable, ReadsWindowsLineEndsAndLabelsAfterTheCode)
{
    std::string table = "code 128 anything at all\r\n";
    for (int row = 0; row < 8; ++row)
        table += "....#\r\n";
    const lcdrom::RomBuild build = lcdrom::buildRom(table);
    ASSERT_EQ(build.error, "");
    // The last code, drawn column and drawn row together: 128 + 516 + 5418 = 6062.
    EXPECT_EQ(build.rom[128 + 129 * 4 + 774 * 7], 1);
}

TEST(GlyphTable, RefusesMalformedTablesNamingTheLine)
{
    struct Row
    {
        const char *name;
        std::string table;
        int errorLine;
    };
    // One row short of a glyph. That error is reported at the glyph's own code line, 1 or 10
    // below, not where the next code or the end shows it up.
    const std::string sevenRows = "code 66\n#####\n#####\n#####\n#####\n#####\n#####\n#####\n";
    const Row rows[] = {
        { "row too short", "code 65\n####\n", 2 },
        { "row too long", "code 65\n######\n", 2 },
        { "row with a stray character", "code 65\n#.x.#\n", 2 },
        { "glyph short of rows before the next code", sevenRows + letterT, 1 },
        { "glyph short of rows at the end", letterT + sevenRows, 10 },
        { "glyph with a ninth row", letterT + "#####\n", 10 },
        { "row before any code", "#####\n" + letterT, 1 },
        { "code past the table", "code 129\n", 1 },
        { "negative code", "code -1\n", 1 },
        { "code that is no number", "code A\n", 1 },
        { "number run into the label", "code 65A\n", 1 },
        { "code drawn twice", letterT + letterT, 10 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const lcdrom::RomBuild build = lcdrom::buildRom(row.table);
        EXPECT_NE(build.error, "");
        EXPECT_EQ(build.errorLine, row.errorLine);
        EXPECT_TRUE(build.rom.empty());
    }
}

TEST(GlyphTable, GeneratorFailsOnAMalformedTableAndLeavesNoRom)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path()
        / ("glyphTableTest-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path table = folder / "glyphs.txt";
    const std::filesystem::path rom = folder / "LCDROM.bin";
    const std::filesystem::path messages = folder / "messages.txt";
    std::ofstream(table) << "code 65\n#..#\n";
    // With a ROM already in place, the test can tell a generator that removes the stale file from
    // one that just writes nothing.
    std::ofstream(rom) << "an old ROM that must not survive";

    // The quotes keep paths with blanks in one piece, and 2> catches the error output for the
    // check below.
    const std::string command = std::string("\"") + BELFRY_LCDROM_TOOL + "\" \"" + table.string()
        + "\" \"" + rom.string() + "\" 2> \"" + messages.string() + "\"";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(rom));
    std::ifstream messageFile(messages);
    const std::string message(
        (std::istreambuf_iterator<char>(messageFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(message.find("glyphs.txt:2:"), std::string::npos) << message;

    std::filesystem::remove_all(folder);
}
