/*
 * Decides whether the typed alarm can be accepted and, if so, turns it into the texts of
 * AlarmStrings. The checks run date first, then time, and the first one that fails returns its
 * message, so later fields are then neither padded nor checked. Range checks read the fields
 * through the lenient fieldNumber; the strict timeFieldValue comes last and catches time texts
 * that merely begin with an acceptable number.
 */
#include "AlarmChecks.h"

#include "AlarmTimeBuilder.h"

namespace {

const char *const kDateIncomplete = "Date details incomplete. Must include day, month & year.";
const char *const kDaysTooLarge = "Invalid date. Days must be less than 32";
const char *const kMonthsTooLarge = "Invalid date. Months must be less than 13";
const char *const kTimeIncomplete = "Time details incomplete. Must include Hrs, mins & secs.";
const char *const kSecsTooLarge = "Invalid time. Secs must be less than 60";
const char *const kMinsTooLarge = "Invalid time. Mins must be less than 60";
const char *const kHoursPast23 = "Invalid time. Hours must be less than 24";
const char *const kHoursPast12 = "Invalid time. Hours must be less than 13";
const char *const kTimeNotWhole = "Invalid time. Hrs, mins & secs must be whole numbers";

// The user sees the padded text in the box, so "7" becomes "07" there and in the record.
void pad(std::string &field)
{
    if (field.size() == 1)
        field.insert(field.begin(), '0');
}

} // namespace

// Read by hand rather than with strtod, whose decimal point follows the C locale that Qt sets
// from the environment.
double fieldNumber(const std::string &text)
{
    size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    double sign = 1.0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        sign = text[at++] == '-' ? -1.0 : 1.0;
    double value = 0.0;
    double scale = 1.0;
    bool seenPoint = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            if (seenPoint) {
                scale /= 10.0;
                // Each decimal digit weighs a tenth of the one before it: "7.25" adds up as 7 + 2
                // * 0.1 + 5 * 0.01.
                value += (c - '0') * scale;
            } else {
                value = value * 10.0 + (c - '0');
            }
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            // A second point ends the number just as a letter does, so "1.5.2" reads as 1.5 and
            // "12x" as 12.
            break;
        }
    }
    return sign * value;
}

AlarmOkOutcome checkAlarmOk(AlarmEntry &entry, AlarmStrings &strings)
{
    AlarmOkOutcome outcome;
    // For a daily alarm the date fields may be empty: they are neither checked nor padded, and
    // AlarmDate keeps its old value.
    if (entry.DailyAlarm == 0) {
        if (entry.DateYr.empty() || entry.DateMth.empty() || entry.DateDay.empty()) {
            outcome.refusal = kDateIncomplete;
            return outcome;
        }
        // Padding has to come before joinAlarmDate, which copies the fields as they stand: day 7,
        // month 3 and year 26 are stored as "03-07-2026".
        pad(entry.DateDay);
        pad(entry.DateMth);
        pad(entry.DateYr);
        if (fieldNumber(entry.DateDay) > 31) {
            outcome.refusal = kDaysTooLarge;
            return outcome;
        }
        if (fieldNumber(entry.DateMth) > 12) {
            outcome.refusal = kMonthsTooLarge;
            return outcome;
        }
        strings.AlarmDate = joinAlarmDate(entry);
        outcome.alarmDateChanged = true;
    }

    if (entry.TimeHR.empty() || entry.TimeMin.empty() || entry.TimeSec.empty()) {
        outcome.refusal = kTimeIncomplete;
        return outcome;
    }
    pad(entry.TimeSec);
    pad(entry.TimeMin);
    pad(entry.TimeHR);
    // Only the upper bound is tested here. A text such as "-1" gets past this comparison and is
    // refused by timeFieldValue further down.
    if (fieldNumber(entry.TimeSec) > 59) {
        outcome.refusal = kSecsTooLarge;
        return outcome;
    }
    if (fieldNumber(entry.TimeMin) > 59) {
        outcome.refusal = kMinsTooLarge;
        return outcome;
    }
    const double hours = fieldNumber(entry.TimeHR);
    if (hours > 23) {
        outcome.refusal = kHoursPast23;
        return outcome;
    }
    // Hours 13 to 23 are accepted only while neither AM nor PM is chosen; 12 is accepted with
    // either.
    if (hours > 12 && (entry.AMSelected || entry.PMSelected)) {
        outcome.refusal = kHoursPast12;
        return outcome;
    }
    // A time that is no time of day would give the alarm "Not set": accepting it would drop the
    // alarm that was set while OK looked like success.
    if (!timeFieldValue(entry.TimeHR) || !timeFieldValue(entry.TimeMin)
        || !timeFieldValue(entry.TimeSec)) {
        outcome.refusal = kTimeNotWhole;
        return outcome;
    }

    // The checks above cover each case in which BuildAlarmTime gives "Not set", so a real time of
    // day is stored here.
    strings.AlarmTime = BuildAlarmTime(entry);
    return outcome;
}
