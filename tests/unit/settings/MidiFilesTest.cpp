/*
 * Checks listMidiFiles against real folders on disk: which names it picks, their order, and what a
 * missing folder gives.
 */
#include "MidiFiles.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(MidiFiles, ListsMidFilesOfAnyCaseSortedByName)
{
    TemporaryFolder folder;
    // "a.mid" and "A.MID" are two files only on a case-sensitive file system.
    for (const char *name : { "b.mid", "a.mid", "A.MID", "c.Mid", "notes.txt", "tune.midi", "mid" })
        folder.write(name, "");
    std::filesystem::create_directory(folder.file("folder.mid"));

    // Capitals sort first because 'A' (65) is below 'a' (97).
    const std::vector<std::string> expected = { "A.MID", "a.mid", "b.mid", "c.Mid" };
    EXPECT_EQ(listMidiFiles(folder.path()), expected);
}

TEST(MidiFiles, MissingFolderGivesNoFiles)
{
    TemporaryFolder folder;
    EXPECT_TRUE(listMidiFiles(folder.file("missing")).empty());
}

} // namespace
