#pragma once

#include "GeneralOptions.h"
#include "LCDLines.h"

#include <cstdint>
#include <string>

// The system timer ticks every second, and four times a second while the alarm rings.
inline constexpr int kNormalTickMs = 1000;
inline constexpr int kRingingTickMs = 250;

// The bottom line that blinks while the alarm rings.
inline constexpr const char *kAlarmFlashText = "     Alarm!";

struct RingingState
{
    bool AlarmRinging = false;
    int16_t ScrollPos = 0; // 1-based start of the top line within 16 blanks + the message
    float AlarmElapsed = 0.0f; // seconds rung, in steps of 0.25 while the limit is on
};

enum class RingingStep { Continue, LimitReached };

// One ringing step without the drawing: the top line, the blink and the count. LimitReached
// asks the caller to stop the ringing once it has drawn the panel; the state is left as the
// step made it, so the drawing still sees the alarm ringing.
RingingStep ShowMSGStep(RingingState &state, LCDLines &lines, const std::string &AlarmMessage,
    const GeneralOptions &options);

// What starting a ringing does with the switches and the window as they stand. With "Enable
// Alarm" unchecked nothing happens at all; otherwise the music toggles when PlayMidis is set, and
// a hidden window comes up on top while a visible one stays as it is.
struct RingingStart
{
    bool rings = false;
    bool toggleMusic = false;
    bool showOnTop = false; // show the window, then put it on top
};

RingingStart ringingStart(bool EnableAlarm, int16_t PlayMidis, bool windowVisible);

// What a stop does: nothing while no alarm rings. Otherwise the music stops if it plays (a stop
// never starts music), the window hides and the timer goes back to its normal interval.
struct RingingStop
{
    bool stops = false;
    bool toggleMusic = false;
    bool hide = false;
    int intervalMs = 0; // the timer's new interval, 0 to leave it as it is
};

RingingStop ringingStop(bool AlarmRinging, bool musicPlaying);

// The state part of starting and of stopping a ringing.
void startRinging(RingingState &state);
void stopRinging(RingingState &state);

// The panel's tool tip, which tells the user how to end a ringing.
const char *lcdToolTip(bool AlarmRinging);
