#pragma once

#include "AlarmEntry.h"
#include "AlarmStrings.h"

#include <string>

// The number a field's text begins with, as the OK checks compare it: leading blanks skipped,
// a sign and a decimal point belong to the number, 0 when the text begins with no number.
double fieldNumber(const std::string &text);

struct AlarmOkOutcome
{
    std::string refusal; // empty when the alarm was accepted
    bool alarmDateChanged = false;
};

// The checks of the alarm time dialog's OK, in their order. Padding is written back into the
// entry and a date that passes its checks replaces AlarmDate even when a time check then
// refuses; AlarmTime changes only on acceptance.
AlarmOkOutcome checkAlarmOk(AlarmEntry &entry, AlarmStrings &strings);
