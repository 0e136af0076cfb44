/*
 * Sets the two bell switches together with the status caption, and finds the switch a bell obeys
 * through the sound table.
 */
#include "SoundStatus.h"

#include "SoundTable.h"

void applySoundsOff(uint32_t deviceCount, BellSwitches &switches)
{
    switches.statusShown = true;
    switches.chimesOn = false;
    switches.tollsOn = false;
    switches.statusCaption = deviceCount > 0 ? soundsOffText : noSoundCardText;
}

void applySoundsOn(uint32_t deviceCount, BellSwitches &switches)
{
    // Without a device the switches keep their values, so tolls already on stay on under the
    // no-card caption.
    if (deviceCount > 0) {
        switches.chimesOn = true;
        switches.tollsOn = true;
    }
    switches.statusShown = true;
    switches.statusCaption = deviceCount > 0 ? soundsOnText : noSoundCardText;
}

bool bellSwitchOn(const BellSwitches &switches, int16_t soundId)
{
    const BuiltInSound *sound = findBuiltInSound(soundId);
    if (sound == nullptr)
        return false;
    return sound->soundSwitch == SoundSwitch::Chimes ? switches.chimesOn : switches.tollsOn;
}
