#include "SoundTable.h"

namespace {

// Each size fixes a sound's length (56 header bytes, then 2 bytes a frame at 11025 frames a
// second), and the chime schedule's firing windows are timed to those lengths, so the
// synthesiser writes each sound to exactly this size.
constexpr std::array<BuiltInSound, 16> sounds { {
    { 1, "Bells1", SoundSwitch::Tolls, 143368 },
    { 2, "Bells2", SoundSwitch::Tolls, 286680 },
    { 3, "Bells3", SoundSwitch::Tolls, 429992 },
    { 4, "Bells4", SoundSwitch::Tolls, 573304 },
    { 5, "Bells5", SoundSwitch::Tolls, 716616 },
    { 6, "Bells6", SoundSwitch::Tolls, 859928 },
    { 7, "Bells7", SoundSwitch::Tolls, 1003240 },
    { 8, "Bells8", SoundSwitch::Tolls, 1146552 },
    { 9, "Bells9", SoundSwitch::Tolls, 1289864 },
    { 10, "Bells10", SoundSwitch::Tolls, 1433176 },
    { 11, "Bells11", SoundSwitch::Tolls, 1576488 },
    { 12, "Bells12", SoundSwitch::Tolls, 1455224 },
    { 13, "QuarterhourChime", SoundSwitch::Chimes, 331008 },
    { 14, "HalfhourChime", SoundSwitch::Chimes, 331596 },
    { 15, "ThreeQuarterhourChime", SoundSwitch::Chimes, 415812 },
    { 16, "FourQuarterhourChime", SoundSwitch::Chimes, 441184 },
} };

} // namespace

const std::array<BuiltInSound, 16> &builtInSounds()
{
    return sounds;
}

const BuiltInSound *findBuiltInSound(int16_t soundId)
{
    if (soundId < firstSoundId || soundId > lastSoundId)
        return nullptr;
    return &sounds[soundId - firstSoundId];
}
