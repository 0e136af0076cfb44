/*
 * Compares the resources linked into the program with the files they were built from, and checks
 * that unknown names give empty results rather than errors. Sounds are found by number and type,
 * pictures by name.
 */
#include "Resources.h"

#include <QIcon>
#include <QImage>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

// This test is linked with the program's sound and picture libraries.

namespace {

// A file that cannot be opened gives an empty vector, which the caller's size check turns into a
// failure.
std::vector<uint8_t> generatedSound(int soundId)
{
    std::ifstream file(
        std::string(BELFRY_SOUNDS_DIR) + "/" + std::to_string(soundId) + ".wav", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
}

} // namespace

TEST(Resources, EachSoundIsTheGeneratedFileByteForByte)
{
    for (int soundId = 1; soundId <= 16; ++soundId) {
        SCOPED_TRACE(soundId);
        const std::vector<uint8_t> expected = generatedSound(soundId);
        // A plain wave header takes 44 bytes, so a larger file holds samples as well.
        ASSERT_GT(expected.size(), 44u);
        EXPECT_EQ(loadResource(soundId, "SOUND"), expected);
    }
}

TEST(Resources, AMissingOrForeignResourceIsEmpty)
{
    // 17 and 0 lie just outside the range 1 to 16.
    EXPECT_TRUE(loadResource(17, "SOUND").empty());
    EXPECT_TRUE(loadResource(0, "SOUND").empty());
    EXPECT_TRUE(loadResource(1, "WAVE").empty());
    EXPECT_TRUE(loadPicture("nothing").isNull());
}

TEST(Resources, PicturesAndTheTrayIconComeFromThePictureLibrary)
{
    const QImage background = loadPicture("background");
    EXPECT_EQ(background.size(), QSize(1097, 1002));

    // Image equality also depends on the pixel format, so both sides are converted to the same
    // one. Asking for the picture's own 64 by 64 keeps scaling out of the comparison.
    const QImage drawn = loadPicture("trayicon").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(drawn.size(), QSize(64, 64));
    const QImage shown
        = trayIconPicture().pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(shown, drawn);
}
