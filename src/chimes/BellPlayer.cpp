/*
 * Checks for a wave device and the bell's switch before PlaySoundResource loads anything.
 */
#include "BellPlayer.h"

void playBell(SoundServices &sound, const ResourceLoader &load, int16_t soundId, bool switchShown)
{
    const uint32_t deviceCount = sound.waveOutGetNumDevs();
    if (deviceCount > 0 && switchShown)
        PlaySoundResource(sound, load, soundId, true);
}
