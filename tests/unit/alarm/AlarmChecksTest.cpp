/*
 * Checks how an alarm entry is accepted or refused, and what is left in the entry and the stored
 * strings afterwards. The small builders make entries with or without a date, and the table sends
 * them through checkAlarmOk, which settles the date first, stores it, and only then looks at the
 * time. A refusal over the time can therefore come with an AlarmDate that has already changed. The
 * later tests look at the padding written back into the entry and at fieldNumber, which reads a
 * number from the front of a text.
 */
#include "AlarmChecks.h"

#include <gtest/gtest.h>

namespace {

// One case for checkAlarmOk. An empty refusal means the entry was accepted. alarmDateChanged is
// held apart from it because the two are independent: a refused time may follow a stored date, and
// an accepted daily alarm stores no date.
struct OkRow
{
    const char *name;
    AlarmEntry entry;
    std::string refusal;
    bool alarmDateChanged;
    std::string AlarmDate; // after the checks; "previous" stands for the value before
    std::string AlarmTime;
};

AlarmEntry dated(const char *day, const char *month, const char *year, const char *hours,
    const char *minutes, const char *seconds, bool am = false, bool pm = false)
{
    // DailyAlarm keeps its default here, and the dated rows depend on that default sending the
    // entry through the date checks.
    AlarmEntry entry;
    entry.DateDay = day;
    entry.DateMth = month;
    entry.DateYr = year;
    entry.TimeHR = hours;
    entry.TimeMin = minutes;
    entry.TimeSec = seconds;
    entry.AMSelected = am;
    entry.PMSelected = pm;
    return entry;
}

AlarmEntry daily(const char *hours, const char *minutes, const char *seconds)
{
    // The date fields are left empty on purpose: if a daily entry were ever put through the date
    // checks, its row would fail with the incomplete date message.
    AlarmEntry entry = dated("", "", "", hours, minutes, seconds);
    entry.DailyAlarm = 1;
    return entry;
}

// Works on its own copy of the entry, so it can wrap daily() inside a table row. The flags are
// what lower the hour limit from 24 to 13.
AlarmEntry withAmPm(AlarmEntry entry, bool am, bool pm)
{
    entry.AMSelected = am;
    entry.PMSelected = pm;
    return entry;
}

// Not a text the checks produce, so finding it afterwards proves that the string was not written.
const std::string kPrevious = "previous";
const std::string kDateIncomplete = "Date details incomplete. Must include day, month & year.";
const std::string kTimeIncomplete = "Time details incomplete. Must include Hrs, mins & secs.";
const std::string kTimeNotWhole = "Invalid time. Hrs, mins & secs must be whole numbers";

} // namespace

TEST(AlarmOkChecks, RefuseOrAcceptInTheirOrder)
{
    // The rows fix the order of the checks as well as their limits. Day 32 with an empty time
    // reports the day, and hours 24 with letters in the minutes reports the hours, so ranges come
    // before the whole number test. The date has upper limits only: day 31 in February, day 00 and
    // day "ab" all pass. A good date is joined as month, day and 20 plus the year, so 7, 3 and 5
    // become "03-07-2005". Hours 13 is refused with AM or PM selected and accepted with neither.
    const OkRow rows[] = {
        { "empty day", dated("", "03", "05", "06", "05", "04"), kDateIncomplete, false, kPrevious,
            kPrevious },
        { "single characters padded", dated("7", "3", "5", "6", "5", "4"), "", true, "03-07-2005",
            "06:05:04" },
        { "day 31 in February", dated("31", "02", "30", "07", "00", "00"), "", true, "02-31-2030",
            "07:00:00" },
        { "day 32", dated("32", "01", "30", "07", "00", "00"),
            "Invalid date. Days must be less than 32", false, kPrevious, kPrevious },
        { "month 13", dated("01", "13", "30", "07", "00", "00"),
            "Invalid date. Months must be less than 13", false, kPrevious, kPrevious },
        { "day 00", dated("00", "01", "30", "07", "00", "00"), "", true, "01-00-2030", "07:00:00" },
        { "day of letters", dated("ab", "01", "30", "07", "00", "00"), "", true, "01-ab-2030",
            "07:00:00" },
        { "seconds 60", daily("07", "00", "60"), "Invalid time. Secs must be less than 60", false,
            kPrevious, kPrevious },
        { "minutes 60", daily("07", "60", "00"), "Invalid time. Mins must be less than 60", false,
            kPrevious, kPrevious },
        { "hours 24", daily("24", "00", "00"), "Invalid time. Hours must be less than 24", false,
            kPrevious, kPrevious },
        { "hours 13 with PM", dated("01", "01", "30", "13", "00", "00", false, true),
            "Invalid time. Hours must be less than 13", true, "01-01-2030", kPrevious },
        { "hours 13 with AM", withAmPm(daily("13", "00", "00"), true, false),
            "Invalid time. Hours must be less than 13", false, kPrevious, kPrevious },
        { "hours 13 with neither", daily("13", "00", "00"), "", false, kPrevious, "13:00:00" },
        { "day 32 and empty time: the date first", dated("32", "01", "30", "", "", ""),
            "Invalid date. Days must be less than 32", false, kPrevious, kPrevious },
        { "good date and empty time", dated("04", "07", "31", "", "00", "00"), kTimeIncomplete,
            true, "07-04-2031", kPrevious },
        { "daily with empty date", daily("07", "30", "00"), "", false, kPrevious, "07:30:00" },
        { "12 PM", withAmPm(daily("12", "00", "00"), false, true), "", false, kPrevious,
            "12:00:00" },
        { "negative hours", daily("-1", "00", "00"), kTimeNotWhole, false, kPrevious, kPrevious },
        { "minutes of letters", daily("07", "ab", "00"), kTimeNotWhole, false, kPrevious,
            kPrevious },
        { "seconds with a point", daily("07", "00", "5."), kTimeNotWhole, false, kPrevious,
            kPrevious },
        { "hours with a plus sign", daily("+5", "00", "00"), kTimeNotWhole, false, kPrevious,
            kPrevious },
        { "blanks only", daily("07", "  ", "00"), kTimeNotWhole, false, kPrevious, kPrevious },
        { "a blank around a digit", daily(" 7", "5 ", "00"), "", false, kPrevious, "07:05:00" },
        { "letters after a good date still change it", dated("04", "07", "31", "ab", "00", "00"),
            kTimeNotWhole, true, "07-04-2031", kPrevious },
        { "hours 24 refused before the letters", daily("24", "ab", "00"),
            "Invalid time. Hours must be less than 24", false, kPrevious, kPrevious },
    };
    for (const OkRow &row : rows) {
        SCOPED_TRACE(row.name);
        // checkAlarmOk pads the fields in place, so it needs a copy that can be changed; the row
        // itself is const.
        AlarmEntry entry = row.entry;
        AlarmStrings strings { kPrevious, kPrevious };
        const AlarmOkOutcome outcome = checkAlarmOk(entry, strings);
        EXPECT_EQ(outcome.refusal, row.refusal);
        EXPECT_EQ(outcome.alarmDateChanged, row.alarmDateChanged);
        EXPECT_EQ(strings.AlarmDate, row.AlarmDate);
        EXPECT_EQ(strings.AlarmTime, row.AlarmTime);
    }
}

TEST(AlarmOkChecks, PaddingIsWrittenBackEvenWhenATimeCheckRefuses)
{
    AlarmEntry entry = dated("7", "3", "5", "6", "5", "9");
    // Two characters already, so the hour needs no padding and is refused by its range, while the
    // one-digit minutes and seconds still show whether they were padded.
    entry.TimeHR = "24";
    AlarmStrings strings;
    EXPECT_EQ(checkAlarmOk(entry, strings).refusal, "Invalid time. Hours must be less than 24");
    EXPECT_EQ(entry.DateDay, "07");
    EXPECT_EQ(entry.DateMth, "03");
    EXPECT_EQ(entry.DateYr, "05");
    EXPECT_EQ(entry.TimeMin, "05");
    EXPECT_EQ(entry.TimeSec, "09");
    // The date part was finished before the hour was refused, so the new date stays although the
    // time keeps its default "Not set".
    EXPECT_EQ(strings.AlarmDate, "03-07-2005");
    EXPECT_EQ(strings.AlarmTime, "Not set");
}

TEST(AlarmOkChecks, AnIncompleteDateIsNeitherPaddedNorChanged)
{
    AlarmEntry entry = dated("", "3", "5", "6", "5", "4");
    AlarmStrings strings;
    checkAlarmOk(entry, strings);
    // The empty day ends the checks before any padding. A one-digit month and hour show that
    // neither the date fields nor the time fields were touched.
    EXPECT_EQ(entry.DateMth, "3");
    EXPECT_EQ(entry.TimeHR, "6");
}

TEST(AlarmOkChecks, ADailyAlarmLeavesTheDateFieldsAlone)
{
    AlarmEntry entry = daily("6", "5", "4");
    // A one-digit day would become "07" if the daily path padded the date, so the unchanged "7"
    // shows that this step is skipped.
    entry.DateDay = "7";
    AlarmStrings strings;
    EXPECT_EQ(checkAlarmOk(entry, strings).refusal, "");
    EXPECT_EQ(entry.DateDay, "7");
    EXPECT_EQ(strings.AlarmDate, "Not set");
    EXPECT_EQ(strings.AlarmTime, "06:05:04");
}

TEST(FieldNumber, ReadsTheNumberTheTextBeginsWith)
{
    // Reading stops at the first character that cannot continue the number: "1.2.3" gives 1.2 and
    // "3 2" gives 3. A leading blank or sign is accepted, and text that does not start with a
    // number gives 0. A 0 lies below an upper limit such as 32, which fits the day of letters
    // accepted in the table above.
    const struct
    {
        const char *text;
        double number;
    } rows[] = {
        { "", 0 },
        { "07", 7 },
        { " 7", 7 },
        { "7a", 7 },
        { "ab", 0 },
        { "-5", -5 },
        { "+5", 5 },
        { "1.5", 1.5 },
        { ".5", 0.5 },
        { "-", 0 },
        { "32", 32 },
        { "1.2.3", 1.2 },
        { "3 2", 3 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_DOUBLE_EQ(fieldNumber(row.text), row.number);
    }
}
