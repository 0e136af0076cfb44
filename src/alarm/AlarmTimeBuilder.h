#pragma once

#include "AlarmEntry.h"

#include <optional>
#include <string>

// The value of a time field when it holds one or two decimal digits, blanks around them
// allowed; nothing for any other text. The dialog pads what the user typed, but the settings
// file may hold anything, and a sign, a decimal point or a letter would otherwise turn into an
// alarm nobody set.
std::optional<int> timeFieldValue(const std::string &text);

// The alarm time of the entry as 24-hour "hh:mm:ss", or "Not set" when the time fields form no
// time of day. The hours are 12-hour hours when AM or PM is chosen (PM wins when both are).
std::string BuildAlarmTime(const AlarmEntry &entry);

// The alarm date as the fields stand, month first with the century "20": no padding, no checks.
std::string joinAlarmDate(const AlarmEntry &entry);
