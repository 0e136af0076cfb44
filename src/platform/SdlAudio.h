#pragma once

#include <cstdint>

// The one sound device of the program, shared by the bells, the start-up tune and the alarm
// music. It is opened on first need and closed with this object.
class SdlAudio
{
public:
    // Mixer channels: the bells never cut the start-up tune short, nor it them.
    static constexpr int kBellChannel = 0;
    static constexpr int kTuneChannel = 1;

    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio &) = delete;
    SdlAudio &operator=(const SdlAudio &) = delete;

    // Opens the device on the first call; a device that could not be opened is not tried
    // again, so that every later question stays cheap.
    bool open();
    bool isOpen() const { return m_state == State::Open; }

    // The output devices there are, at least 1 once the device is open, else 0.
    uint32_t deviceCount();

private:
    enum class State { NotTried, Open, Failed };
    State m_state = State::NotTried;
    uint32_t m_deviceCount = 0;
};
