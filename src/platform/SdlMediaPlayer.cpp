#include "SdlMediaPlayer.h"

#include "SdlAudio.h"

#include <SDL_mixer.h>

#include <malloc.h>

SdlMediaPlayer::SdlMediaPlayer(SdlAudio &audio) : m_audio(audio)
{
    // The decoded tune holds several megabytes; once it has played they go back.
    m_finishedCheck.setInterval(2000);
    QObject::connect(&m_finishedCheck, &QTimer::timeout, [this] { releaseIfFinished(); });
}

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
    m_decodeDone = false;
    m_loader = std::thread([this, path = m_url] {
        Mix_Chunk *chunk = Mix_LoadWAV(path.c_str());
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_decodeDone = true;
        if (!chunk)
            return;
        if (Mix_PlayChannel(SdlAudio::kTuneChannel, chunk, 0) < 0) {
            Mix_FreeChunk(chunk);
            return;
        }
        m_chunk = chunk;
    });
    m_finishedCheck.start();
}

void SdlMediaPlayer::releaseIfFinished()
{
    const std::unique_lock<std::mutex> lock(m_mutex, std::try_to_lock);
    if (!lock.owns_lock() || !m_decodeDone)
        return;
    if (m_chunk && Mix_Playing(SdlAudio::kTuneChannel))
        return;
    m_finishedCheck.stop();
    if (m_chunk) {
        Mix_FreeChunk(m_chunk);
        m_chunk = nullptr;
        // The tune was decoded on its own thread, whose heap keeps freed memory unless asked
        // to give it back.
        malloc_trim(0);
    }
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
    m_finishedCheck.stop();
    if (m_loader.joinable())
        m_loader.join();
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_chunk) {
        Mix_HaltChannel(SdlAudio::kTuneChannel);
        Mix_FreeChunk(m_chunk);
        m_chunk = nullptr;
    }
}
