#pragma once

#include "LocalTime.h"

#include <cstdint>
#include <string>

// The display phase of the next visible tick: the time shows in phases 0 to 2 and the alarm
// time in phases 3 and 4 when alternating, otherwise the time always (phase 0).
uint8_t nextDisplayPhase(uint8_t DisplayPhase, bool alternate);

// The panel text of a display phase: "Time:" and the time on line 1, or "Alarm Time      " on
// line 1 and four blanks and the alarm time on line 2.
std::string panelText(
    uint8_t DisplayPhase, const LocalTime &now, bool twelveHour, const std::string &AlarmTime);
