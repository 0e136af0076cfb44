/*
 * Plays real waves, MIDI and MP3 data through SDL's dummy and disk drivers, so the whole sound
 * path runs without a sound card. SdlSoundServices and SdlMediaPlayer each borrow an SdlAudio,
 * which opens the device when something plays and closes it after a linger. The driver is chosen
 * by an environment variable that must be set before a sound is asked for. Ends of sounds arrive
 * as events, so the tests wait in waitFor, which keeps the event loop turning. The timings are
 * real, and the limits leave room for a slow machine.
 */
#include "SdlSoundServices.h"
#include "MciCommand.h"
#include "SdlAudio.h"
#include "SdlMediaPlayer.h"
#include "TempProgramFolder.h"
#include "TestWave.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvironmentGuard
{
public:
    // The old value is copied before it is overwritten, since the pointer getenv returns may not
    // survive setenv.
    EnvironmentGuard(const char *name, const char *value) : m_name(name)
    {
        if (const char *old = std::getenv(name))
            m_old = old;
        setenv(name, value, 1);
    }
    ~EnvironmentGuard()
    {
        // A variable that was not set before is removed again, not left as an empty string, which
        // SDL could take differently.
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the callers pass literals.
    const char *m_name;
    std::optional<std::string> m_old;
};

// A format-0 MIDI file with one note.
std::string oneNoteMidi()
{
    // The header's length is 6, followed by format 0, one track and 96 ticks to the quarter note.
    // The track's 12 bytes are three events of four: note 60 on at once, the same note off after
    // 0x60 = 96 ticks, and the end of the track. At the default tempo of 120 beats a minute the
    // note lasts half a second. Adding or removing an event means changing the 12 as well.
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
    // The length is given because the data holds zero bytes, at which a plain C string would end.
    return std::string(reinterpret_cast<const char *>(bytes), sizeof(bytes));
}

// A short linger, so that a test sees the device close soon after the last sound.
constexpr std::chrono::milliseconds kTestLinger { 100 };

// Members are built in the order written and destroyed in reverse: the driver is chosen before the
// audio exists, and the sound services go before the audio they refer to.
class SdlSoundServicesTest : public testing::Test
{
protected:
    // The dummy driver plays in real time to nowhere, as a sound card would.
    EnvironmentGuard m_driver { "SDL_AUDIODRIVER", "dummy" };
    SdlAudio m_audio { kTestLinger };
    SdlSoundServices m_sound { m_audio };
};

// Waits with the event loop running, since the ends of sounds arrive as events.
bool waitFor(const std::function<bool()> &condition, std::chrono::milliseconds limit)
{
    // The steady clock keeps a change of the system time from stretching or cutting the wait.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents();
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look after the deadline, so that a condition met during the final sleep still
    // counts.
    QCoreApplication::processEvents();
    return condition();
}

// The start-up tune the build renders, cut to its first bytes for a tune of about a second.
std::vector<uint8_t> shortTune(size_t bytes)
{
    // BELFRY_TEST_TUNE is a path set by the build. If it cannot be read the result is empty, and
    // the caller's size check reports it.
    std::ifstream file(BELFRY_TEST_TUNE, std::ios::binary);
    std::vector<uint8_t> data(std::istreambuf_iterator<char>(file), {});
    if (data.size() > bytes)
        data.resize(bytes);
    return data;
}

// The 16-bit samples the disk driver wrote, and whether any is louder than a whisper.
bool holdsSound(const std::string &bytes)
{
    // Stops before a lone last byte. Samples are put together low byte first: 0x2D, 0x01 gives
    // 0x012D = 301, just above the limit of 300. The casts to unsigned keep a low byte of 0x80 or
    // more from spreading its sign over the high byte.
    for (size_t index = 0; index + 1 < bytes.size(); index += 2) {
        const auto sample = static_cast<int16_t>(
            static_cast<uint8_t>(bytes[index]) | static_cast<uint8_t>(bytes[index + 1]) << 8);
        if (sample > 300 || sample < -300)
            return true;
    }
    return false;
}

} // namespace

TEST_F(SdlSoundServicesTest, TheDummyDriverCountsAsOneDevice)
{
    EXPECT_EQ(m_sound.waveOutGetNumDevs(), 1u);
    // Asked twice, since the first count must not change the answer to the second.
    EXPECT_EQ(m_sound.waveOutGetNumDevs(), 1u);
}

TEST_F(SdlSoundServicesTest, ABellReturnsAtOnceAndASecondIsRefusedWhileItRings)
{
    const std::vector<uint8_t> bell = makeTestWave(300);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(m_sound.sndPlaySoundA(bell.data(), bell.size(), SND_MEMORY));
    // The bell lasts 300 ms, so a call that waited for its end could not return within 150.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
    EXPECT_TRUE(m_sound.isBellPlaying());
    EXPECT_FALSE(m_sound.sndPlaySoundA(bell.data(), bell.size(), SND_MEMORY));

    ASSERT_TRUE(waitFor([&] { return !m_sound.isBellPlaying(); }, std::chrono::seconds(3)));
    EXPECT_TRUE(m_sound.sndPlaySoundA(bell.data(), bell.size(), SND_MEMORY));
}

TEST_F(SdlSoundServicesTest, BrokenWavesFailQuietly)
{
    std::vector<uint8_t> truncated = makeTestWave(300);
    // Twenty bytes end inside the wave header, before any samples.
    truncated.resize(20);
    const std::vector<uint8_t> garbage(500, 0xAB);
    const std::vector<uint8_t> good = makeTestWave(100);

    EXPECT_FALSE(m_sound.sndPlaySoundA(truncated.data(), truncated.size(), SND_MEMORY));
    EXPECT_FALSE(m_sound.sndPlaySoundA(garbage.data(), garbage.size(), SND_MEMORY));
    EXPECT_FALSE(m_sound.sndPlaySoundA(nullptr, 0, SND_MEMORY));
    // The wave is good here; without SND_MEMORY in the flags the call is refused all the same.
    EXPECT_FALSE(m_sound.sndPlaySoundA(good.data(), good.size(), 0));
    EXPECT_FALSE(m_sound.isBellPlaying());
}

TEST_F(SdlSoundServicesTest, RefusedDeviceCommandsAnswerNonZeroAndDoNothing)
{
    TempProgramFolder folder;
    ASSERT_TRUE(folder.writeFile("Tune.mid", oneNoteMidi()));
    // Near misses of the accepted commands: nothing at all, an extra word, a path without quotes,
    // closing by alias, capitals, and an alias other than "med". The last names a file that does
    // exist, so only the alias can be the reason for the refusal.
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
    // Filled with junk, so that an emptied reply can be told from an untouched one.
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
        // The trailing slash makes the second path a folder that exists, so checking for existence
        // alone would not be enough to refuse it.
        EXPECT_NE(m_sound.mciSendStringA("open \"" + path + "\" alias med", nullptr, 0, 1), 0u);
        EXPECT_FALSE(m_sound.isMusicOpen());
        EXPECT_NE(m_sound.mciSendStringA("play med", nullptr, 0, 1), 0u);
    }
}

TEST_F(SdlSoundServicesTest, TheDeviceIsOpenOnlyWhileABellPlaysAndTheBellIsThenGivenBack)
{
    const std::vector<uint8_t> bell = makeTestWave(300);
    EXPECT_EQ(m_sound.waveOutGetNumDevs(), 1u);
    EXPECT_FALSE(m_audio.isOpen()) << "counting the devices opens none";

    // The second round shows that the device opens again after it has closed.
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play);
        ASSERT_TRUE(m_sound.sndPlaySoundA(bell.data(), bell.size(), SND_MEMORY));
        EXPECT_TRUE(m_audio.isOpen());
        EXPECT_TRUE(m_sound.isBellLoaded());
        // The order is fixed: the bell stops, its samples are released, and the device closes once
        // the 100 ms linger has passed. Each step gets a wait of its own, so a failure names the
        // step that did not happen.
        ASSERT_TRUE(waitFor([&] { return !m_sound.isBellPlaying(); }, std::chrono::seconds(3)));
        EXPECT_TRUE(waitFor([&] { return !m_sound.isBellLoaded(); }, std::chrono::seconds(1)))
            << "the bell's samples are given back when it has played";
        EXPECT_TRUE(waitFor([&] { return !m_audio.isOpen(); }, std::chrono::seconds(2)))
            << "the device closes once nothing plays";
    }
}

TEST_F(SdlSoundServicesTest, TheDeviceStaysOpenWhileTheLingerIsNotOverAndASecondBellUsesIt)
{
    // A linger of 1500 ms against a bell of 100 leaves ample time to find the device still open
    // after the bell has been released. Its own audio is used because the fixture's linger is too
    // short for that.
    SdlAudio audio(std::chrono::milliseconds(1500));
    SdlSoundServices sound(audio);
    const std::vector<uint8_t> bell = makeTestWave(100);
    ASSERT_TRUE(sound.sndPlaySoundA(bell.data(), bell.size(), SND_MEMORY));
    ASSERT_TRUE(waitFor([&] { return !sound.isBellLoaded(); }, std::chrono::seconds(2)));
    EXPECT_TRUE(audio.isOpen());
    ASSERT_TRUE(sound.sndPlaySoundA(bell.data(), bell.size(), SND_MEMORY));
    ASSERT_TRUE(waitFor([&] { return !sound.isBellLoaded(); }, std::chrono::seconds(2)));
    // The limit must be longer than the linger, or the wait would end before the device is due to
    // close.
    EXPECT_TRUE(waitFor([&] { return !audio.isOpen(); }, std::chrono::seconds(3)));
}

TEST(SdlSoundServicesDeviceCount, ADeviceThatComesOrGoesIsSeenAtTheNextQuestion)
{
    // A driver that does not exist stands for a machine without a sound card, or a sound
    // server that is not up yet.
    EnvironmentGuard driver("SDL_AUDIODRIVER", "no-such-driver");
    SdlAudio audio(kTestLinger);
    SdlSoundServices sound(audio);
    const std::vector<uint8_t> bell = makeTestWave(100);
    EXPECT_EQ(sound.waveOutGetNumDevs(), 0u);
    EXPECT_FALSE(sound.sndPlaySoundA(bell.data(), bell.size(), SND_MEMORY));

    // Changed after both objects were built, so the driver's name has to be read afresh at the
    // question. The guard still puts back the value from before the test, whatever is set here.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(sound.waveOutGetNumDevs(), 1u);
    EXPECT_TRUE(sound.sndPlaySoundA(bell.data(), bell.size(), SND_MEMORY));
    // The device must be closed before the driver is taken away, so that the last count starts
    // with nothing open.
    ASSERT_TRUE(waitFor([&] { return !audio.isOpen(); }, std::chrono::seconds(3)));

    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(sound.waveOutGetNumDevs(), 0u);
    EXPECT_FALSE(sound.sndPlaySoundA(bell.data(), bell.size(), SND_MEMORY));
}

TEST_F(SdlSoundServicesTest, MidiMusicIsGivenBackWhenItEndsAndPlaysAgainFromItsFile)
{
    TempProgramFolder folder;
    ASSERT_TRUE(folder.writeFile("Tune.mid", oneNoteMidi()));
    ASSERT_EQ(m_sound.mciSendStringA(
                  "open \"" + folder.filePath("Tune.mid") + "\" alias med", nullptr, 0, 1),
        0u);
    // The second round plays without another "open": the samples were released, but the path is
    // still known under the alias.
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play);
        ASSERT_EQ(m_sound.mciSendStringA("play med", nullptr, 0, 1), 0u);
        EXPECT_TRUE(m_sound.isMusicPlaying());
        // One note and the synthesiser's release: a few seconds.
        ASSERT_TRUE(waitFor([&] { return !m_sound.isMusicLoaded(); }, std::chrono::seconds(10)));
        EXPECT_TRUE(m_sound.isMusicOpen()) << "\"med\" stays open until \"close all\"";
        EXPECT_TRUE(waitFor([&] { return !m_audio.isOpen(); }, std::chrono::seconds(2)));
    }
    EXPECT_EQ(m_sound.mciSendStringA("close all", nullptr, 0, 1), 0u);
    EXPECT_FALSE(m_sound.isMusicOpen());
    // After "close all" the alias is gone, and playing it fails.
    EXPECT_NE(m_sound.mciSendStringA("play med", nullptr, 0, 1), 0u);
}

TEST_F(SdlSoundServicesTest, CloseAllGivesTheMusicBackAndTheDeviceCloses)
{
    TempProgramFolder folder;
    ASSERT_TRUE(folder.writeFile("Tune.mid", oneNoteMidi()));
    ASSERT_EQ(m_sound.mciSendStringA(
                  "open \"" + folder.filePath("Tune.mid") + "\" alias med", nullptr, 0, 1),
        0u);
    ASSERT_EQ(m_sound.mciSendStringA("play med", nullptr, 0, 1), 0u);
    EXPECT_EQ(m_sound.mciSendStringA("close all", nullptr, 0, 1), 0u);
    // Checked without waiting: the music is released within the command itself. Only the device's
    // closing needs the event loop.
    EXPECT_FALSE(m_sound.isMusicLoaded());
    EXPECT_TRUE(waitFor([&] { return !m_audio.isOpen(); }, std::chrono::seconds(2)));
}

TEST(SdlMediaPlayerTest, TheTunePlaysAsItDecodesAndIsGivenBackWithTheDeviceAtItsEnd)
{
    TempProgramFolder folder;
    // About a second of the tune.
    const std::vector<uint8_t> tune = shortTune(20000);
    // Guards against a tune that is absent or far too short, which would otherwise fail the timing
    // check below for an unclear reason.
    ASSERT_GT(tune.size(), 10000u);
    ASSERT_TRUE(folder.writeFile("tune.mp3", tune));
    // The disk driver writes the samples to a file instead of playing them, so the test can look
    // at what was heard. Both guards come before the audio, which is therefore destroyed while
    // they still hold.
    EnvironmentGuard driver("SDL_AUDIODRIVER", "disk");
    EnvironmentGuard output("SDL_DISKAUDIOFILE", folder.filePath("out.raw").c_str());
    SdlAudio audio(kTestLinger);
    SdlMediaPlayer player(audio);
    player.setURL(folder.filePath("tune.mp3"));

    const auto start = std::chrono::steady_clock::now();
    player.play();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200))
        << "start-up does not wait for the tune";
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(audio.isStreamPlaying());
    ASSERT_TRUE(waitFor([&] { return !player.isPlaying(); }, std::chrono::seconds(5)));
    const auto played = std::chrono::steady_clock::now() - start;
    // The lower limit catches a tune that is cut off, or decoded and dropped faster than it should
    // sound.
    EXPECT_GT(played, std::chrono::milliseconds(700)) << "the tune plays in real time, whole";
    EXPECT_TRUE(waitFor([&] { return !audio.isOpen(); }, std::chrono::seconds(2)));
    // Read only after the device has closed, when the driver has finished with the file.
    EXPECT_TRUE(holdsSound(folder.readFile("out.raw")));
}

TEST(SdlMediaPlayerTest, AMissingOrBrokenFilePlaysNothingAndKeepsNoDevice)
{
    EnvironmentGuard driver("SDL_AUDIODRIVER", "dummy");
    TempProgramFolder folder;
    // Repeated 0x41 bytes never form the 0xFF that begins an MP3 frame, so no position in the file
    // can pass for music.
    ASSERT_TRUE(folder.writeFile("garbage.mp3", std::vector<uint8_t>(4000, 0x41)));
    SdlAudio audio(kTestLinger);
    // The first name is never written to the folder, the second exists but cannot be decoded; both
    // must end the same way.
    for (const std::string name : { "Rule Britannia.mp3", "garbage.mp3" }) {
        SCOPED_TRACE(name);
        SdlMediaPlayer player(audio);
        player.setURL(folder.filePath(name));
        player.play();
        EXPECT_FALSE(player.isPlaying());
        EXPECT_TRUE(waitFor([&] { return !audio.isOpen(); }, std::chrono::seconds(2)));
    }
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
    // Asked again after the failed play, which must not leave behind a device that counts.
    EXPECT_EQ(sound.waveOutGetNumDevs(), 0u);
}
