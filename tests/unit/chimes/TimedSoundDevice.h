#pragma once

#include "LittleEndian.h"
#include "SoundServices.h"

#include <cstdint>
#include <vector>

// A sound device for tests whose sounds last their real length in virtual time: the length
// comes from the RIFF's data size and byte rate, and a play while one lasts returns false, as
// the real device does.
class TimedSoundDevice : public SoundServices
{
public:
    struct Play
    {
        int64_t startMs;
        size_t bytes;
    };

    explicit TimedSoundDevice(const int64_t &nowMs, uint32_t deviceCount = 1)
        : m_nowMs(nowMs), m_deviceCount(deviceCount)
    {
    }

    uint32_t waveOutGetNumDevs() override
    {
        ++m_deviceQueries;
        return m_deviceCount;
    }

    bool sndPlaySoundA(const uint8_t *data, size_t size, uint32_t flags) override
    {
        ++m_playCalls;
        if (flags != SND_MEMORY || size < 56 || busy())
            return false;
        const uint32_t byteRate = readLittle32(data + 28);
        const uint32_t dataBytes = readLittle32(data + 52);
        if (byteRate == 0)
            return false;
        m_busyUntilMs = m_nowMs + static_cast<int64_t>(dataBytes) * 1000 / byteRate;
        m_plays.push_back({ m_nowMs, size });
        m_lastBytes.assign(data, data + size);
        return true;
    }

    uint32_t mciSendStringA(const std::string &, char *, uint32_t, uint32_t) override { return 0; }

    bool busy() const { return m_nowMs < m_busyUntilMs; }
    void setDeviceCount(uint32_t count) { m_deviceCount = count; }
    const std::vector<Play> &plays() const { return m_plays; }
    const std::vector<uint8_t> &lastBytes() const { return m_lastBytes; }
    int deviceQueries() const { return m_deviceQueries; }
    int playCalls() const { return m_playCalls; }

private:
    const int64_t &m_nowMs;
    uint32_t m_deviceCount;
    int64_t m_busyUntilMs = 0;
    std::vector<Play> m_plays;
    std::vector<uint8_t> m_lastBytes;
    int m_deviceQueries = 0;
    int m_playCalls = 0;
};
