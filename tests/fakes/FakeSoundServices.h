#pragma once

#include "SoundServices.h"

#include <cstdint>
#include <string>
#include <vector>

class FakeClock;

// Sound that is only recorded. A sound plays when there is a device and the bytes are a RIFF
// WAVE. Without a clock it ends at once; given a clock (virtual time), it plays for its real
// length from the header (data bytes over byte rate), and a call while it plays returns false,
// as the real bells do. The device commands are parsed as the real ones and change a small
// music state: open only for an existing file, play only when open.
class FakeSoundServices : public SoundServices
{
public:
    struct SoundCall
    {
        std::vector<uint8_t> bytes;
        uint32_t flags = 0;
        bool played = false;
    };
    struct MciCall
    {
        std::string command;
        uint32_t result = 0;
    };

    FakeSoundServices() = default;
    explicit FakeSoundServices(const FakeClock &clock) { useVirtualTime(clock); }

    uint32_t waveOutGetNumDevs() override;
    bool sndPlaySoundA(const uint8_t *data, size_t size, uint32_t flags) override;
    uint32_t mciSendStringA(const std::string &command, char *reply, uint32_t replyLength,
        uint32_t hWndCallback) override;

    void setDeviceCount(uint32_t count) { m_deviceCount = count; }
    void useVirtualTime(const FakeClock &clock) { m_clock = &clock; }

    int deviceQueries() const { return m_deviceQueries; }
    const std::vector<SoundCall> &soundCalls() const { return m_soundCalls; }
    // The sounds that really started, in order.
    std::vector<std::vector<uint8_t>> playedSounds() const;
    // In virtual time: whether the last sound started is still sounding.
    bool isSoundPlaying() const;

    const std::vector<MciCall> &mciCalls() const { return m_mciCalls; }
    std::vector<std::string> mciCommands() const;
    bool isMusicOpen() const { return m_musicOpen; }
    bool isMusicPlaying() const { return m_musicPlaying; }
    const std::string &musicPath() const { return m_musicPath; }

    void clear();

private:
    uint32_t m_deviceCount = 1;
    const FakeClock *m_clock = nullptr;
    int m_deviceQueries = 0;
    int64_t m_playingUntilMs = 0;
    std::vector<SoundCall> m_soundCalls;
    std::vector<MciCall> m_mciCalls;
    bool m_musicOpen = false;
    bool m_musicPlaying = false;
    std::string m_musicPath;
};
