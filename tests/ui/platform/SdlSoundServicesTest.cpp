#include "SdlSoundServices.h"
#include "MciCommand.h"
#include "SdlAudio.h"
#include "SdlMediaPlayer.h"
#include "TempProgramFolder.h"
#include "TestWave.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvironmentGuard
{
public:
    EnvironmentGuard(const char *name, const char *value) : m_name(name)
    {
        if (const char *old = std::getenv(name))
            m_old = old;
        setenv(name, value, 1);
    }
    ~EnvironmentGuard()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char *m_name;
    std::optional<std::string> m_old;
};

// A format-0 MIDI file with one note.
std::string oneNoteMidi()
{
    const unsigned char bytes[] = {
        'M',
        'T',
        'h',
        'd',
        0,
        0,
        0,
        6,
        0,
        0,
        0,
        1,
        0,
        96, //
        'M',
        'T',
        'r',
        'k',
        0,
        0,
        0,
        12, //
        0x00,
        0x90,
        60,
        100, //
        0x60,
        0x80,
        60,
        0, //
        0x00,
        0xFF,
        0x2F,
        0x00,
    };
    return std::string(reinterpret_cast<const char *>(bytes), sizeof(bytes));
}

class SdlSoundServicesTest : public testing::Test
{
protected:
    // The dummy driver plays in real time to nowhere, as a sound card would.
    EnvironmentGuard m_driver { "SDL_AUDIODRIVER", "dummy" };
    SdlAudio m_audio;
    SdlSoundServices m_sound { m_audio };
};

bool waitFor(const std::function<bool()> &condition, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

} // namespace

TEST_F(SdlSoundServicesTest, TheDummyDriverCountsAsOneDevice)
{
    EXPECT_EQ(m_sound.waveOutGetNumDevs(), 1u);
    EXPECT_EQ(m_sound.waveOutGetNumDevs(), 1u);
}

TEST_F(SdlSoundServicesTest, ABellReturnsAtOnceAndASecondIsRefusedWhileItRings)
{
    const std::vector<uint8_t> bell = makeTestWave(300);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(m_sound.sndPlaySoundA(bell.data(), bell.size(), SND_MEMORY));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
    EXPECT_TRUE(m_sound.isBellPlaying());
    EXPECT_FALSE(m_sound.sndPlaySoundA(bell.data(), bell.size(), SND_MEMORY));

    ASSERT_TRUE(waitFor([&] { return !m_sound.isBellPlaying(); }, std::chrono::seconds(3)));
    EXPECT_TRUE(m_sound.sndPlaySoundA(bell.data(), bell.size(), SND_MEMORY));
}

TEST_F(SdlSoundServicesTest, BrokenWavesFailQuietly)
{
    std::vector<uint8_t> truncated = makeTestWave(300);
    truncated.resize(20);
    const std::vector<uint8_t> garbage(500, 0xAB);
    const std::vector<uint8_t> good = makeTestWave(100);

    EXPECT_FALSE(m_sound.sndPlaySoundA(truncated.data(), truncated.size(), SND_MEMORY));
    EXPECT_FALSE(m_sound.sndPlaySoundA(garbage.data(), garbage.size(), SND_MEMORY));
    EXPECT_FALSE(m_sound.sndPlaySoundA(nullptr, 0, SND_MEMORY));
    EXPECT_FALSE(m_sound.sndPlaySoundA(good.data(), good.size(), 0));
    EXPECT_FALSE(m_sound.isBellPlaying());
}

TEST_F(SdlSoundServicesTest, RefusedDeviceCommandsAnswerNonZeroAndDoNothing)
{
    TempProgramFolder folder;
    ASSERT_TRUE(folder.writeFile("Tune.mid", oneNoteMidi()));
    const std::string commands[] = {
        "",
        "play med notify",
        "open x",
        "close med",
        "CLOSE ALL",
        "open \"" + folder.filePath("Tune.mid") + "\" alias med2",
    };
    for (const std::string &command : commands) {
        SCOPED_TRACE(command);
        EXPECT_NE(m_sound.mciSendStringA(command, nullptr, 0, 1), 0u);
        EXPECT_FALSE(m_sound.isMusicOpen());
    }
}

TEST_F(SdlSoundServicesTest, MidiMusicOpensPlaysAndCloses)
{
    TempProgramFolder folder;
    ASSERT_TRUE(folder.writeFile("Tune.mid", oneNoteMidi()));
    char reply[255] = "junk";

    EXPECT_EQ(m_sound.mciSendStringA("close all", reply, sizeof(reply), 1), 0u);
    EXPECT_EQ(reply[0], '\0');
    EXPECT_EQ(m_sound.mciSendStringA("open \"" + folder.filePath("Tune.mid") + "\" alias med",
                  reply, sizeof(reply), 1),
        0u);
    EXPECT_TRUE(m_sound.isMusicOpen());
    EXPECT_EQ(m_sound.mciSendStringA("play med", reply, sizeof(reply), 1), 0u);
    EXPECT_EQ(m_sound.mciSendStringA("close all", reply, sizeof(reply), 1), 0u);
    EXPECT_FALSE(m_sound.isMusicOpen());
}

TEST_F(SdlSoundServicesTest, AMissingFileOrAFolderOpensNothingAndPlayFindsNoDevice)
{
    TempProgramFolder folder;
    for (const std::string &path : { folder.filePath("missing.mid"), folder.path() + "/" }) {
        SCOPED_TRACE(path);
        EXPECT_NE(m_sound.mciSendStringA("open \"" + path + "\" alias med", nullptr, 0, 1), 0u);
        EXPECT_FALSE(m_sound.isMusicOpen());
        EXPECT_NE(m_sound.mciSendStringA("play med", nullptr, 0, 1), 0u);
    }
}

TEST_F(SdlSoundServicesTest, TheMediaPlayerPlaysAFileAndIgnoresAMissingOne)
{
    TempProgramFolder folder;
    ASSERT_TRUE(folder.writeFile("tune.wav", makeTestWave(200)));

    SdlMediaPlayer player(m_audio);
    player.setURL(folder.filePath("tune.wav"));
    player.play();
    EXPECT_TRUE(player.waitUntilStarted());

    SdlMediaPlayer silent(m_audio);
    silent.setURL(folder.filePath("Rule Britannia.mp3"));
    silent.play();
    EXPECT_FALSE(silent.waitUntilStarted());
}

TEST(SdlSoundServicesNoDevice, NoDeviceGivesZeroAndPlaysNothing)
{
    // A driver that does not exist stands for a machine without a sound card.
    EnvironmentGuard driver("SDL_AUDIODRIVER", "no-such-driver");
    SdlAudio audio;
    SdlSoundServices sound(audio);
    const std::vector<uint8_t> bell = makeTestWave(100);
    EXPECT_EQ(sound.waveOutGetNumDevs(), 0u);
    EXPECT_FALSE(sound.sndPlaySoundA(bell.data(), bell.size(), SND_MEMORY));
    EXPECT_EQ(sound.waveOutGetNumDevs(), 0u);
}
