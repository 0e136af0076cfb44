#include "SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

constexpr int kFrequencyHz = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSizeSamples = 2048;
constexpr int kMixerChannels = 2;

} // namespace

SdlAudio::~SdlAudio()
{
    if (m_state == State::Open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlAudio::open()
{
    if (m_state != State::NotTried)
        return m_state == State::Open;

    m_state = State::Failed;
    // SDL would otherwise turn SIGINT and SIGTERM into quit events that nobody reads, and the
    // program could no longer be ended by a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(kFrequencyHz, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSizeSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kMixerChannels);
    // Drivers such as the dummy and disk ones list no devices yet play through one.
    const int listed = SDL_GetNumAudioDevices(0);
    m_deviceCount = listed > 0 ? static_cast<uint32_t>(listed) : 1;
    m_state = State::Open;
    return true;
}

uint32_t SdlAudio::deviceCount()
{
    return open() ? m_deviceCount : 0;
}
