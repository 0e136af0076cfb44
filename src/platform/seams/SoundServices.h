#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr uint32_t SND_MEMORY = 4;

// The multimedia services: the count of wave output devices, a wave sound played from memory,
// and the device command strings for the MIDI alarm music.
class SoundServices
{
public:
    virtual ~SoundServices() = default;

    // 0 when no output device can be opened.
    virtual uint32_t waveOutGetNumDevs() = 0;

    // Starts the whole RIFF WAVE held at data and returns at once; the bytes are copied. While an
    // earlier sound of this call is still playing it plays nothing and returns false, so two bells
    // never overlap.
    virtual bool sndPlaySoundA(const uint8_t *data, size_t size, uint32_t flags) = 0;

    // Accepts exactly "close all", `open "PATH" alias med` and "play med"; anything else is
    // refused (non-zero result) and does nothing. Returns 0 on success.
    virtual uint32_t mciSendStringA(
        const std::string &command, char *reply, uint32_t replyLength, uint32_t hWndCallback)
        = 0;
};
