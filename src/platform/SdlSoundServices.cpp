#include "SdlSoundServices.h"

#include "MciCommand.h"
#include "SdlAudio.h"
#include "SdlLibrary.h"

#include <filesystem>
#include <vector>

SdlSoundServices::SdlSoundServices(SdlAudio &audio) : m_audio(audio)
{
    m_releaseHandler = m_audio.addReleaseHandler([this] { releaseEnded(); });
}

SdlSoundServices::~SdlSoundServices()
{
    m_audio.removeReleaseHandler(m_releaseHandler);
    if (m_bell) {
        sdl().Mix_HaltChannel(SdlAudio::kBellChannel);
        sdl().Mix_FreeChunk(m_bell);
    }
    closeMusic();
}

const SdlLibrary &SdlSoundServices::sdl() const
{
    return m_audio.library();
}

uint32_t SdlSoundServices::waveOutGetNumDevs()
{
    return m_audio.deviceCount();
}

bool SdlSoundServices::isBellPlaying() const
{
    return m_bell && m_audio.isOpen() && sdl().Mix_Playing(SdlAudio::kBellChannel);
}

bool SdlSoundServices::isMusicPlaying() const
{
    return m_music && m_audio.isOpen() && sdl().Mix_PlayingMusic();
}

void SdlSoundServices::releaseEnded()
{
    // Freed here on the caller's thread, never from the mixer's own callback.
    if (m_bell && !isBellPlaying()) {
        sdl().Mix_FreeChunk(m_bell);
        m_bell = nullptr;
    }
    if (m_music && !isMusicPlaying())
        freeMusic();
}

bool SdlSoundServices::sndPlaySoundA(const uint8_t *data, size_t size, uint32_t flags)
{
    if (flags != SND_MEMORY || !data || size == 0)
        return false;
    // The bells take turns: a call while one rings plays nothing, so none cuts another short.
    if (isBellPlaying())
        return false;
    if (!m_audio.open())
        return false;
    releaseEnded();

    // The decoder reads only the given bytes and keeps its own copy of the samples, so a short
    // or broken file cannot make it read past the end, nor the caller's buffer go stale.
    const std::vector<uint8_t> copy(data, data + size);
    SDL_RWops *stream = sdl().SDL_RWFromConstMem(copy.data(), static_cast<int>(copy.size()));
    Mix_Chunk *chunk = stream ? sdl().Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk)
        return false;
    // Once, with no time limit.
    if (sdl().Mix_PlayChannelTimed(SdlAudio::kBellChannel, chunk, 0, -1) < 0) {
        sdl().Mix_FreeChunk(chunk);
        return false;
    }
    m_bell = chunk;
    return true;
}

uint32_t SdlSoundServices::mciSendStringA(
    const std::string &command, char *reply, uint32_t replyLength, uint32_t)
{
    if (reply && replyLength > 0)
        reply[0] = '\0';
    const MciCommand parsed = parseMciCommand(command);
    switch (parsed.kind) {
    case MciCommand::Kind::CloseAll:
        closeMusic();
        return 0;
    case MciCommand::Kind::Open:
        return openMusic(parsed.path);
    case MciCommand::Kind::Play:
        return playMusic();
    case MciCommand::Kind::Refused:
        break;
    }
    return MCIERR_UNRECOGNIZED_COMMAND;
}

uint32_t SdlSoundServices::openMusic(const std::string &path)
{
    if (isMusicOpen())
        return MCIERR_DUPLICATE_ALIAS;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return MCIERR_FILE_NOT_FOUND;
    if (!m_audio.open())
        return MCIERR_INVALID_DEVICE_NAME;
    m_music = loadMusic(path);
    if (!m_music)
        return MCIERR_FILE_NOT_FOUND;
    m_musicPath = path;
    return 0;
}

uint32_t SdlSoundServices::playMusic()
{
    if (!isMusicOpen())
        return MCIERR_INVALID_DEVICE_NAME;
    if (!m_audio.open())
        return MCIERR_INVALID_DEVICE_NAME;
    if (!m_music)
        m_music = loadMusic(m_musicPath);
    // Once through from the beginning.
    if (!m_music || sdl().Mix_PlayMusic(m_music, 1) != 0) {
        m_audio.releaseEnded();
        return MCIERR_INVALID_DEVICE_NAME;
    }
    return 0;
}

_Mix_Music *SdlSoundServices::loadMusic(const std::string &path)
{
    _Mix_Music *music = sdl().Mix_LoadMUS(path.c_str());
    if (music)
        sdl().keepPatchLibrary();
    return music;
}

void SdlSoundServices::freeMusic()
{
    if (!m_music)
        return;
    if (m_audio.isOpen())
        sdl().Mix_HaltMusic();
    // The synthesiser and its soundfont go with the music.
    sdl().Mix_FreeMusic(m_music);
    m_music = nullptr;
}

void SdlSoundServices::closeMusic()
{
    freeMusic();
    m_musicPath.clear();
    m_audio.releaseEnded();
}
