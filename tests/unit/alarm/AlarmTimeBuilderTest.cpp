/*
 * Checks how the entry fields become the stored strings. BuildAlarmTime turns hours, minutes,
 * seconds and the AM and PM flags into a padded 24-hour time, or "Not set" when a field cannot be
 * used. joinAlarmDate only joins its fields and judges nothing.
 */
#include "AlarmTimeBuilder.h"

#include <gtest/gtest.h>

namespace {

// Both stands for the two flags being set at once, which the entry can hold because they are
// separate fields.
enum class Suffix { None, AM, PM, Both };

// Leaves the date fields at their defaults, since only the time fields and flags vary in these
// rows.
AlarmEntry timeEntry(const char *hours, const char *minutes, const char *seconds, Suffix suffix)
{
    AlarmEntry entry;
    entry.TimeHR = hours;
    entry.TimeMin = minutes;
    entry.TimeSec = seconds;
    entry.AMSelected = suffix == Suffix::AM || suffix == Suffix::Both;
    entry.PMSelected = suffix == Suffix::PM || suffix == Suffix::Both;
    return entry;
}

} // namespace

TEST(BuildAlarmTime, ReadsTheFieldsAsATimeOfDay)
{
    // With a suffix the hour counts within a half day: 12 and 00 both mean its start, so 12 AM is
    // 00 and 00 PM is 12, while 07 PM is 7 + 12 = 19. An hour of 13 is then refused, though 23 is
    // fine without a suffix. A field must hold one or two digits, with blanks around them allowed,
    // so "007", "+1" and "1." give "Not set" for the whole time.
    const struct
    {
        const char *name;
        const char *hours, *minutes, *seconds;
        Suffix suffix;
        const char *AlarmTime;
    } rows[] = {
        { "24-hour", "07", "05", "09", Suffix::None, "07:05:09" },
        { "24-hour evening", "19", "30", "00", Suffix::None, "19:30:00" },
        { "12 AM is midnight", "12", "00", "00", Suffix::AM, "00:00:00" },
        { "12:30 AM", "12", "30", "00", Suffix::AM, "00:30:00" },
        { "12 PM is noon", "12", "00", "00", Suffix::PM, "12:00:00" },
        { "07 PM", "07", "30", "00", Suffix::PM, "19:30:00" },
        { "07 AM", "07", "30", "00", Suffix::AM, "07:30:00" },
        { "00 AM is midnight", "00", "15", "00", Suffix::AM, "00:15:00" },
        { "00 PM is noon", "00", "15", "00", Suffix::PM, "12:15:00" },
        { "PM wins over AM", "07", "00", "00", Suffix::Both, "19:00:00" },
        { "unpadded fields from the settings file", "7", "5", "9", Suffix::None, "07:05:09" },
        { "blanks around the digits", " 7", "5 ", "09", Suffix::None, "07:05:09" },
        { "empty fields", "", "", "", Suffix::PM, "Not set" },
        { "one empty field", "07", "", "00", Suffix::None, "Not set" },
        { "blanks only", "  ", "00", "00", Suffix::None, "Not set" },
        { "negative hour", "-1", "00", "00", Suffix::None, "Not set" },
        { "letters", "ab", "00", "00", Suffix::None, "Not set" },
        { "digit and letter", "7a", "00", "00", Suffix::None, "Not set" },
        { "decimal point", "1.", "00", "00", Suffix::None, "Not set" },
        { "plus sign", "+1", "00", "00", Suffix::None, "Not set" },
        { "three digits", "007", "00", "00", Suffix::None, "Not set" },
        { "minutes 75", "07", "75", "00", Suffix::None, "Not set" },
        { "seconds 60", "07", "00", "60", Suffix::None, "Not set" },
        { "hours 24", "24", "00", "00", Suffix::None, "Not set" },
        { "hours 23", "23", "59", "59", Suffix::None, "23:59:59" },
        { "hours 13 PM", "13", "00", "00", Suffix::PM, "Not set" },
        { "hours 13 AM", "13", "00", "00", Suffix::AM, "Not set" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(BuildAlarmTime(timeEntry(row.hours, row.minutes, row.seconds, row.suffix)),
            row.AlarmTime);
    }
}

TEST(JoinAlarmDate, JoinsMonthDayAndYearUncheckedWithTheCentury)
{
    AlarmEntry entry;
    // One digit on purpose: it comes out as "4", which shows that padding has to happen before the
    // date is joined.
    entry.DateDay = "4";
    entry.DateMth = "07";
    entry.DateYr = "31";
    EXPECT_EQ(joinAlarmDate(entry), "07-4-2031");
    // With empty fields only the two dashes and the fixed century remain, so the result is never
    // an empty string.
    EXPECT_EQ(joinAlarmDate(AlarmEntry {}), "--20");
}
