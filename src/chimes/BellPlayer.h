#pragma once

#include "PlaySoundResource.h"

// One of the sixteen chime and toll players (`FourQuarterhourChime` ... `Bells1`): plays the
// sound when a wave output device exists and its switch label is shown. The device count is
// asked afresh on every call, so a device that goes away silences the bells at once.
void playBell(SoundServices &sound, const ResourceLoader &load, int16_t soundId, bool switchShown);
