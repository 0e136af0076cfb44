#include "SdlAudio.h"

#include "SdlLibrary.h"

#include <malloc.h>

namespace {

constexpr int kFrequencyHz = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSizeSamples = 2048;
constexpr int kMixerChannels = 1;

// The mixer's end-of-sound callbacks carry no user pointer; the open device is the one there is.
std::atomic<SdlAudio *> s_openDevice { nullptr };

bool initAudioSystem(const SdlLibrary &sdl)
{
    // SDL would otherwise turn SIGINT and SIGTERM into quit events that nobody reads, and the
    // program could no longer be ended by a signal.
    sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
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
    // Without the libraries there is no device, and a later call tries them again.
    std::shared_ptr<const SdlLibrary> library = SdlLibrary::load();
    if (!library || !initAudioSystem(*library))
        return false;
    const SdlLibrary &sdl = *library;
    if (sdl.Mix_OpenAudio(kFrequencyHz, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSizeSamples)
        != 0) {
        sdl.SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    sdl.Mix_AllocateChannels(kMixerChannels);
    // Drivers such as the dummy and disk ones may list no devices yet play through one.
    const int listed = sdl.SDL_GetNumAudioDevices(0);
    m_deviceCount = listed > 0 ? static_cast<uint32_t>(listed) : 1;
    m_library = std::move(library);
    m_open = true;
    s_openDevice = this;
    sdl.Mix_ChannelFinished(&SdlAudio::channelFinished);
    sdl.Mix_HookMusicFinished(&SdlAudio::musicFinished);
    // An open that no sound follows (a file that would not load) must not keep the device.
    m_linger.start();
    return true;
}

uint32_t SdlAudio::deviceCount()
{
    if (m_open)
        return m_deviceCount;
    // Asking the driver for its devices starts no thread and opens nothing to play through;
    // the subsystem goes down again, and the libraries with it, so that the next question finds
    // a device that came or went.
    const std::shared_ptr<const SdlLibrary> sdl = SdlLibrary::load();
    if (!sdl || !initAudioSystem(*sdl))
        return 0;
    const int listed = sdl->SDL_GetNumAudioDevices(0);
    sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
    m_library->Mix_SetPostMix(&SdlAudio::postMix, this);
}

void SdlAudio::stopStream()
{
    if (m_open)
        m_library->Mix_SetPostMix(nullptr, nullptr);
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
    return m_library->Mix_Playing(-1) > 0 || m_library->Mix_PlayingMusic()
        || m_streamPlaying.load();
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
    const SdlLibrary &sdl = *m_library;
    sdl.Mix_ChannelFinished(nullptr);
    sdl.Mix_HookMusicFinished(nullptr);
    sdl.Mix_HaltChannel(-1);
    sdl.Mix_HaltMusic();
    stopStream();
    // Everything still held goes before the device does.
    for (const auto &[id, handler] : m_releaseHandlers)
        handler();
    s_openDevice = nullptr;
    m_open = false;
    sdl.Mix_CloseAudio();
    sdl.Mix_Quit();
    sdl.SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // The libraries go unless a tune being decoded still holds them.
    m_library.reset();
    // The decoders' and the synthesiser's many small blocks leave free pages inside the heap,
    // which the allocator keeps unless asked to give them back.
    malloc_trim(0);
}
