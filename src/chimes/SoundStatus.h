#pragma once

#include <cstdint>
#include <string>

// The sound status texts, also the captions of the two buttons.
inline constexpr const char *soundsOnText = "Vellmark Sounds On";
inline constexpr const char *soundsOffText = "Vellmark Sounds Off";
inline constexpr const char *noSoundCardText = "No Sound Card";

// The bell switches and the sound status, as the window shows them: the chimes switch as the
// label "Bell Chimes", the tolls switch as the label "Bell Tolls", and the status caption between
// them. The switches hold while the window is hidden, and no file stores them.
struct BellSwitches
{
    bool chimesOn = false;
    bool tollsOn = false;
    bool statusShown = false;
    std::string statusCaption = soundsOnText;
};

// The steps of SoundsOff_Click, which start-up also runs: both switches off.
void applySoundsOff(uint32_t deviceCount, BellSwitches &switches);

// The steps of SoundsOn_Click: both switches on, but only when a device exists.
void applySoundsOn(uint32_t deviceCount, BellSwitches &switches);

// Whether the switch a bell obeys is on: the four chimes (sounds 13 to 16) obey the chimes
// switch, the twelve tolls (sounds 1 to 12) the tolls switch; an id outside 1 to 16 names no
// bell and is never on.
bool bellSwitchOn(const BellSwitches &switches, int16_t soundId);
