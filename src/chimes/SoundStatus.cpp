#include "SoundStatus.h"

void applySoundsOff(uint32_t deviceCount, SoundLabels &labels)
{
    labels.label15Visible = true;
    labels.label16Visible = false;
    labels.label17Visible = false;
    labels.label15Caption = deviceCount > 0 ? soundsOffText : noSoundCardText;
}

void applySoundsOn(uint32_t deviceCount, SoundLabels &labels)
{
    if (deviceCount > 0) {
        labels.label16Visible = true;
        labels.label17Visible = true;
    }
    labels.label15Visible = true;
    labels.label15Caption = deviceCount > 0 ? soundsOnText : noSoundCardText;
}
