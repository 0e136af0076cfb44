#pragma once

#include <array>
#include <cstdint>

// Which of the two bell switches turns a built-in sound on.
enum class SoundSwitch {
    Chimes, // Label16, "Bell Chimes"
    Tolls, // Label17, "Bell Tolls"
};

// One of the sixteen bell sounds built into the executable as resources of type "SOUND".
struct BuiltInSound
{
    int16_t soundId;
    const char *playerName;
    SoundSwitch soundSwitch;
    uint32_t resourceBytes;
};

constexpr int16_t firstSoundId = 1;
constexpr int16_t lastSoundId = 16;

// The sounds by SoundId: 1 to 12 toll the hour with that many strokes, 13 to 16 are the
// quarter, half-hour, three-quarter and full-hour chimes.
const std::array<BuiltInSound, 16> &builtInSounds();

// The sound with that id, or nullptr for an id outside 1 to 16.
const BuiltInSound *findBuiltInSound(int16_t soundId);
