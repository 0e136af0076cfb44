/*
 * Compares the sounds built into the program as Qt resources with the generated files, byte for
 * byte.
 */
#include "SoundFiles.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(SoundResources, EverySoundIsBuiltInUnderItsId)
{
    for (int soundId = 1; soundId <= 16; ++soundId) {
        SCOPED_TRACE(soundId);
        QFile resource(QStringLiteral(":/SOUND/%1").arg(soundId));
        ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
        const QByteArray bytes = resource.readAll();
        const std::vector<uint8_t> file = readSoundFile(soundId);
        // The sizes must agree first, because std::equal reads as many resource bytes as the file
        // has.
        ASSERT_EQ(static_cast<size_t>(bytes.size()), file.size());
        EXPECT_TRUE(std::equal(
            file.begin(), file.end(), reinterpret_cast<const uint8_t *>(bytes.constData())));
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/SOUND/17")));
}
