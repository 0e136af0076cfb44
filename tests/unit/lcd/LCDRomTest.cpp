/*
 * Writes small ROM files to a scratch folder, loads them with readLCDRom and compares the loaded
 * bytes with what was written. Numbered contents show that LCDRom::at finds the right offset, and
 * contents of all ones show that it returns 0 outside the ranges. The remaining tests cover files
 * of the wrong length and paths that give no bytes, where the missing part must be zero.
 */
#include "LCDRom.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// A scratch folder of its own for each test, removed again afterwards.
class LCDRomFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder is named after the running test, so tests with different names can run side
        // by side without touching each other's file.
        m_folder = std::filesystem::temp_directory_path()
            / ("lcdrom-"
                + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that stopped before TearDown may have left files behind; they must not reach this
        // one.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // Each call replaces the same file. The stream is closed when the function returns, so the
    // bytes are on file before the caller can open the path.
    std::string write(const std::vector<uint8_t> &bytes)
    {
        const auto path = m_folder / "LCDROM.bin";
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
        return path.string();
    }

    std::filesystem::path m_folder;
};

// Each byte holds a value that names its own offset, so a wrong offset reads a wrong value.
std::vector<uint8_t> numberedBytes(size_t count)
{
    std::vector<uint8_t> bytes(count);
    // Multiplying by the odd number 7 gives 256 different values in a block of 256 offsets, and
    // offset / 256 shifts the next block by one. Offsets 0, 1, 129 and 774 hold 1, 8, 136 and 46.
    for (size_t offset = 0; offset < count; ++offset)
        bytes[offset] = static_cast<uint8_t>(offset * 7 + offset / 256 + 1);
    return bytes;
}

} // namespace

TEST_F(LCDRomFile, DotsSitAtCodePlusColumnsOf129PlusRowsOf774)
{
    const auto bytes = numberedBytes(kLCDRomSize);
    const LCDRom rom = readLCDRom(write(bytes));
    struct Row
    {
        const char *name;
        int code, column, row;
        size_t offset;
    };
    const Row rows[] = {
        { "first byte", 0, 0, 0, 0 },
        { "code varies fastest", 1, 0, 0, 1 },
        { "next column", 0, 1, 0, 129 },
        { "next row", 0, 0, 1, 774 },
        { "a letter in the middle", 65, 3, 4, 65 + 3 * 129 + 4 * 774 },
        { "last byte", 128, 5, 8, 6965 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(rom.at(row.code, row.column, row.row), bytes[row.offset]);
    }
}

TEST_F(LCDRomFile, DotsOutsideTheRomReadUnlit)
{
    // With every byte at 1, a 0 can only come from the range check.
    std::vector<uint8_t> lit(kLCDRomSize, 1);
    const LCDRom rom = readLCDRom(write(lit));
    struct Row
    {
        const char *name;
        int code, column, row;
    };
    // Checking the final offset alone would not do: column 6 of code 0 is offset 774, which is
    // inside the ROM and belongs to row 1. Row 9 gives 6966, the first offset past the end.
    const Row rows[] = {
        { "code 129", 129, 0, 0 },
        { "negative code", -1, 0, 0 },
        { "column 6", 0, 6, 0 },
        { "row 9", 0, 0, 9 },
        { "code 255", 255, 5, 8 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(rom.at(row.code, row.column, row.row), 0);
    }
}

TEST_F(LCDRomFile, ShortFileLeavesTheMissingBytesZero)
{
    const auto bytes = numberedBytes(1000);
    const LCDRom rom = readLCDRom(write(bytes));
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), rom.bytes.begin()));
    EXPECT_TRUE(
        std::all_of(rom.bytes.begin() + 1000, rom.bytes.end(), [](uint8_t b) { return b == 0; }));
}

TEST_F(LCDRomFile, LongerFileGivesOnlyItsFirst6966Bytes)
{
    auto bytes = numberedBytes(kLCDRomSize + 50);
    const LCDRom rom = readLCDRom(write(bytes));
    EXPECT_TRUE(std::equal(rom.bytes.begin(), rom.bytes.end(), bytes.begin()));
}

TEST_F(LCDRomFile, UnreadableFilesGiveAnAllZeroRom)
{
    // Writing no bytes still creates the file, so this row differs from the missing one. A folder
    // is a third case, since on some systems it opens and fails only when read.
    const std::string empty = write({});
    const auto folder = m_folder / "folder";
    std::filesystem::create_directory(folder);
    struct Row
    {
        const char *name;
        std::string path;
    };
    const Row rows[] = {
        { "missing file", (m_folder / "absent.bin").string() },
        { "empty file", empty },
        { "a folder of that name", folder.string() },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const LCDRom rom = readLCDRom(row.path);
        EXPECT_TRUE(
            std::all_of(rom.bytes.begin(), rom.bytes.end(), [](uint8_t b) { return b == 0; }));
    }
}
