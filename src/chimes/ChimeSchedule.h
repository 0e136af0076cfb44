#pragma once

#include "LocalTime.h"

#include <cstdint>
#include <string>

// The time left until midnight, as the chime schedule compares it.
struct TimeLeft
{
    int32_t SecondsToMidnight = 0; // 1 to 86400
    double HoursLeft = 0; // 0 to 24, a whole number
    double MinutesLeft = 0; // 0 to 59, a whole number
    int32_t SecondsLeft = 0; // 0 to 59
};

TimeLeft timeLeft(const LocalTime &now);

// The countdown to the next redraw of the hands: (24 - s) mod 60, blank at second 24.
std::string label1Caption(int32_t SecondsLeft);

// What one tick of the chime timer does: the caption it writes and the one entry it runs.
struct ChimeStep
{
    std::string label1Caption;
    int entry = 0; // 0 none, else 1..30
    int16_t soundId = 0; // 1..16 when the entry plays a sound
    bool redrawHands = false;
};

// One tick of the schedule from one reading of the clock. The schedule keeps nothing between
// ticks, so a tick that falls inside a firing window runs its entry again.
ChimeStep chimeScheduleTick(const LocalTime &now);
