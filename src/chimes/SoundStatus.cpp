#include "SoundStatus.h"

namespace {

constexpr int16_t kFirstChime = 13;

} // namespace

void applySoundsOff(uint32_t deviceCount, BellSwitches &switches)
{
    switches.statusShown = true;
    switches.chimesOn = false;
    switches.tollsOn = false;
    switches.statusCaption = deviceCount > 0 ? soundsOffText : noSoundCardText;
}

void applySoundsOn(uint32_t deviceCount, BellSwitches &switches)
{
    if (deviceCount > 0) {
        switches.chimesOn = true;
        switches.tollsOn = true;
    }
    switches.statusShown = true;
    switches.statusCaption = deviceCount > 0 ? soundsOnText : noSoundCardText;
}

bool bellSwitchOn(const BellSwitches &switches, int16_t soundId)
{
    return soundId >= kFirstChime ? switches.chimesOn : switches.tollsOn;
}
