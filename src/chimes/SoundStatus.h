#pragma once

#include <cstdint>
#include <string>

// The sound status texts, also the captions of the two buttons.
inline constexpr const char *soundsOnText = "Vellmark Sounds On";
inline constexpr const char *soundsOffText = "Vellmark Sounds Off";
inline constexpr const char *noSoundCardText = "No Sound Card";

// The sound switches are the visible flags of two labels: Label16 ("Bell Chimes") for the
// chimes and Label17 ("Bell Tolls") for the tolls; Label15 shows the status.
struct SoundLabels
{
    bool label15Visible = false;
    bool label16Visible = false;
    bool label17Visible = false;
    std::string label15Caption = soundsOnText;
};

// The steps of SoundsOff_Click, which start-up also runs: both switches off.
void applySoundsOff(uint32_t deviceCount, SoundLabels &labels);

// The steps of SoundsOn_Click: both switches on, but only when a device exists.
void applySoundsOn(uint32_t deviceCount, SoundLabels &labels);
