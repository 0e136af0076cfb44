#pragma once

#include "SoundServices.h"

struct Mix_Chunk;
struct _Mix_Music;
class SdlAudio;

// The multimedia services over SDL2_mixer: the bells on a mixer channel of their own, the MIDI
// alarm music on the music stream. Every call returns at once; the sound plays on meanwhile.
class SdlSoundServices : public SoundServices
{
public:
    explicit SdlSoundServices(SdlAudio &audio);
    ~SdlSoundServices() override;
    SdlSoundServices(const SdlSoundServices &) = delete;
    SdlSoundServices &operator=(const SdlSoundServices &) = delete;

    uint32_t waveOutGetNumDevs() override;
    bool sndPlaySoundA(const uint8_t *data, size_t size, uint32_t flags) override;
    uint32_t mciSendStringA(const std::string &command, char *reply, uint32_t replyLength,
        uint32_t hWndCallback) override;

    bool isBellPlaying() const;
    bool isMusicOpen() const { return m_music != nullptr; }

private:
    void releaseFinishedBell();
    uint32_t openMusic(const std::string &path);
    uint32_t playMusic();
    void closeMusic();

    SdlAudio &m_audio;
    Mix_Chunk *m_bell = nullptr;
    _Mix_Music *m_music = nullptr;
};
