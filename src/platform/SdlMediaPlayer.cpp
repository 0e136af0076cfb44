#include "SdlMediaPlayer.h"

#include "SdlAudio.h"

#include <SDL_mixer.h>

SdlMediaPlayer::SdlMediaPlayer(SdlAudio &audio) : m_audio(audio) { }

SdlMediaPlayer::~SdlMediaPlayer()
{
    stop();
}

void SdlMediaPlayer::setURL(const std::string &path)
{
    m_url = path;
}

void SdlMediaPlayer::play()
{
    stop();
    // The device is opened here, on the UI thread; the thread only decodes and starts.
    if (m_url.empty() || !m_audio.open())
        return;
    m_loader = std::thread([this, path = m_url] {
        Mix_Chunk *chunk = Mix_LoadWAV(path.c_str());
        if (!chunk)
            return;
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (Mix_PlayChannel(SdlAudio::kTuneChannel, chunk, 0) < 0) {
            Mix_FreeChunk(chunk);
            return;
        }
        m_chunk = chunk;
    });
}

bool SdlMediaPlayer::waitUntilStarted()
{
    if (m_loader.joinable())
        m_loader.join();
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_chunk != nullptr;
}

void SdlMediaPlayer::stop()
{
    if (m_loader.joinable())
        m_loader.join();
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_chunk) {
        Mix_HaltChannel(SdlAudio::kTuneChannel);
        Mix_FreeChunk(m_chunk);
        m_chunk = nullptr;
    }
}
