#pragma once

#include "SoundServices.h"

#include <string>

struct Mix_Chunk;
struct _Mix_Music;
class SdlAudio;
class SdlLibrary;

// The multimedia services over SDL2_mixer: the bells on a mixer channel of their own, the MIDI
// alarm music on the music stream. Every call returns at once; the sound plays on meanwhile.
// Each sound is held only while it plays: a bell's samples and the MIDI synthesiser with its
// soundfont are given back when the sound ends.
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
    bool isBellLoaded() const { return m_bell != nullptr; }
    // "med" is open, whether or not its music is loaded at the moment.
    bool isMusicOpen() const { return !m_musicPath.empty(); }
    bool isMusicLoaded() const { return m_music != nullptr; }
    bool isMusicPlaying() const;

private:
    // The libraries of the open device: a bell or a music is held only while it is open.
    const SdlLibrary &sdl() const;
    void releaseEnded();
    uint32_t openMusic(const std::string &path);
    _Mix_Music *loadMusic(const std::string &path);
    uint32_t playMusic();
    void freeMusic();
    void closeMusic();

    SdlAudio &m_audio;
    int m_releaseHandler = 0;
    Mix_Chunk *m_bell = nullptr;
    // The file of "med" stays known after its music has ended and been given back, so that a
    // later play loads it again.
    std::string m_musicPath;
    _Mix_Music *m_music = nullptr;
};
