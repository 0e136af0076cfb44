#include "SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <malloc.h>

namespace {

constexpr int kFrequencyHz = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSizeSamples = 2048;
constexpr int kMixerChannels = 1;

// The mixer's end-of-sound callbacks carry no user pointer; the open device is the one there is.
std::atomic<SdlAudio *> s_openDevice { nullptr };

bool initAudioSystem()
{
    // SDL would otherwise turn SIGINT and SIGTERM into quit events that nobody reads, and the
    // program could no longer be ended by a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

} // namespace

SdlAudio::SdlAudio(std::chrono::milliseconds linger)
{
    m_linger.setSingleShot(true);
    m_linger.setInterval(linger);
    QObject::connect(&m_linger, &QTimer::timeout, [this] { lingerOver(); });
}

SdlAudio::~SdlAudio()
{
    close();
}

bool SdlAudio::open()
{
    if (m_open)
        return true;
    if (!initAudioSystem())
        return false;
    if (Mix_OpenAudio(kFrequencyHz, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSizeSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kMixerChannels);
    // Drivers such as the dummy and disk ones may list no devices yet play through one.
    const int listed = SDL_GetNumAudioDevices(0);
    m_deviceCount = listed > 0 ? static_cast<uint32_t>(listed) : 1;
    m_open = true;
    s_openDevice = this;
    Mix_ChannelFinished(&SdlAudio::channelFinished);
    Mix_HookMusicFinished(&SdlAudio::musicFinished);
    // An open that no sound follows (a file that would not load) must not keep the device.
    m_linger.start();
    return true;
}

uint32_t SdlAudio::deviceCount()
{
    if (m_open)
        return m_deviceCount;
    // Asking the driver for its devices starts no thread and opens nothing to play through;
    // the subsystem goes down again so that the next question finds a device that came or went.
    if (!initAudioSystem())
        return 0;
    const int listed = SDL_GetNumAudioDevices(0);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return listed > 0 ? static_cast<uint32_t>(listed) : 0;
}

void SdlAudio::startStream(StreamSource &source)
{
    if (!m_open)
        return;
    m_stream = &source;
    m_streamPlaying = true;
    // The mixer holds its lock while it sets the hook, so the source is complete before it
    // is first called.
    Mix_SetPostMix(&SdlAudio::postMix, this);
}

void SdlAudio::stopStream()
{
    if (m_open)
        Mix_SetPostMix(nullptr, nullptr);
    m_stream = nullptr;
    m_streamPlaying = false;
}

int SdlAudio::addReleaseHandler(std::function<void()> handler)
{
    const int id = m_nextHandlerId++;
    m_releaseHandlers.emplace(id, std::move(handler));
    return id;
}

void SdlAudio::removeReleaseHandler(int id)
{
    m_releaseHandlers.erase(id);
}

void SdlAudio::channelFinished(int)
{
    if (SdlAudio *self = s_openDevice.load())
        self->soundEnded();
}

void SdlAudio::musicFinished()
{
    if (SdlAudio *self = s_openDevice.load())
        self->soundEnded();
}

void SdlAudio::postMix(void *self, uint8_t *stream, int len)
{
    auto *audio = static_cast<SdlAudio *>(self);
    if (!audio->m_streamPlaying.load() || !audio->m_stream)
        return;
    if (!audio->m_stream->mixInto(stream, len)) {
        audio->m_streamPlaying = false;
        audio->soundEnded();
    }
}

void SdlAudio::soundEnded()
{
    // Called on the device's thread, or within a halt on this one: the work is done later on
    // the thread that owns the sounds, never from inside the mixer.
    QMetaObject::invokeMethod(
        &m_linger, [this] { releaseEnded(); }, Qt::QueuedConnection);
}

bool SdlAudio::somethingPlays() const
{
    return Mix_Playing(-1) > 0 || Mix_PlayingMusic() || m_streamPlaying.load();
}

void SdlAudio::releaseEnded()
{
    if (!m_open)
        return;
    for (const auto &[id, handler] : m_releaseHandlers)
        handler();
    // A short wait before closing, so that sounds in quick succession (a ringing alarm that
    // stops and starts its music) keep one device.
    if (!somethingPlays())
        m_linger.start();
}

void SdlAudio::lingerOver()
{
    if (m_open && !somethingPlays())
        close();
}

void SdlAudio::close()
{
    m_linger.stop();
    if (!m_open)
        return;
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    stopStream();
    // Everything still held goes before the device does.
    for (const auto &[id, handler] : m_releaseHandlers)
        handler();
    s_openDevice = nullptr;
    m_open = false;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // The decoders' and the synthesiser's many small blocks leave free pages inside the heap,
    // which the allocator keeps unless asked to give them back.
    malloc_trim(0);
}
