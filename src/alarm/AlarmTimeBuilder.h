#pragma once

#include "AlarmEntry.h"

#include <string>

// The alarm time of the entry as 24-hour "hh:mm:ss", or "Not set" when the time fields form no
// time of day. The hours are 12-hour hours when AM or PM is chosen (PM wins when both are).
std::string BuildAlarmTime(const AlarmEntry &entry);

// The alarm date as the fields stand, month first with the century "20": no padding, no checks.
std::string joinAlarmDate(const AlarmEntry &entry);
