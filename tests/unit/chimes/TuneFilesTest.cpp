/*
 * Loads the two shipped tunes through SDL_mixer, one as MIDI music and the other as a decoded
 * chunk, to show that the libraries can read them. Both tests share one audio device, opened
 * before the first and closed after the last.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

const std::string programFolder = BELFRY_BIN_DIR;

// A silent audio device for the test's whole run, so the players decode as they would play.
class SilentAudio : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // SDL picks its audio driver during SDL_Init, so the variable must be set before it.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite()
    {
        Mix_CloseAudio();
        SDL_Quit();
    }
};

} // namespace

TEST_F(SilentAudio, SampleAlarmTuneLoadsAsMidiMusic)
{
    Mix_Music *music = Mix_LoadMUS((programFolder + "/Ode to Joy.mid").c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music), MUS_MID);
    Mix_FreeMusic(music);
}

TEST_F(SilentAudio, StartupTuneDecodesAsAChunkOfHalfAMinuteOrMore)
{
    Mix_Chunk *tune = Mix_LoadWAV((programFolder + "/Rule Britannia.mp3").c_str());
    ASSERT_NE(tune, nullptr) << Mix_GetError();
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const double bytesPerSecond = frequency * channels * SDL_AUDIO_BITSIZE(format) / 8.0;
    // The chunk is already converted to the device's format, so its length is divided by that
    // format's byte rate; 44100 Hz, stereo, 16 bits give 176400 bytes a second.
    const double seconds = tune->alen / bytesPerSecond;
    EXPECT_GE(seconds, 30.0);
    EXPECT_LE(seconds, 60.0);
    Mix_FreeChunk(tune);
}
