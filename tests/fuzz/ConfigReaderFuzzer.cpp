// Feeds arbitrary bytes to the settings file reader. Whatever the bytes, every field must hold a
// value its readers accept (or its default), and writing the values and reading them back must
// give them again: the date and time fields without their end blanks, everything else as read.

#include "ConfigFormat.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Aborts rather than returns, because libFuzzer takes the crash as a finding and keeps the input
// that led to it.
void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

bool isOnOff(int16_t value)
{
    return value >= 0 && value <= 2;
}

// The texts are compared exactly, so a blank gained or lost in the date, the time or the message
// counts as a difference.
bool sameAlarm(const AlarmEntry &a, const AlarmEntry &b)
{
    return a.DailyAlarm == b.DailyAlarm && a.DateDay == b.DateDay && a.DateMth == b.DateMth
        && a.DateYr == b.DateYr && a.TimeSec == b.TimeSec && a.TimeMin == b.TimeMin
        && a.TimeHR == b.TimeHR && a.AMSelected == b.AMSelected && a.PMSelected == b.PMSelected
        && a.AlarmMessage == b.AlarmMessage;
}

bool sameValues(const ConfigValues &a, const ConfigValues &b)
{
    return a.general == b.general && a.startup == b.startup && sameAlarm(a.alarm, b.alarm)
        && a.LCDDotLevel == b.LCDDotLevel && a.menu == b.menu;
}

// Trims spaces only, at both ends: "  7 " gives "7", and a text of nothing but spaces gives an
// empty one. Blanks inside stay.
std::string withoutEndBlanks(const std::string &text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Holds for what the reader accepted and for the defaults it left in place, since both end up in
// the same values.
void checkValues(const ConfigValues &values, int midiFileCount)
{
    const GeneralOptions &g = values.general;
    for (const int16_t onOff :
        { g.ShowLCDOnMouse, g.AlternateLCDData, g.ShowLCDOnAlarm, g.ScrollMSGOnAlarm, g.AllowSnooze,
            g.LimitAlarmTime, g.PlayMidis, values.startup.ShowInSysTray,
            values.startup.ShowLCDOnStart, values.startup.ClearOnStart, values.alarm.DailyAlarm })
        check(isOnOff(onOff), "on/off field outside 0 to 2");
    check(g.SnoozeTime >= -1 && g.SnoozeTime <= 998, "SnoozeTime outside -1 to 998");
    check(g.AlarmDuration >= -1 && g.AlarmDuration <= 998, "AlarmDuration outside -1 to 998");
    // With no files listed, -1 is the only value that passes; with 3 files the range is -1 to 2.
    check(g.MidiList >= -1 && g.MidiList < midiFileCount, "MidiList names no listed file");
    // Neither being set is allowed, here and for AM and PM.
    check(!(g.TimeFormat24 && g.TimeFormat12), "both time formats set");
    check(!(values.alarm.AMSelected && values.alarm.PMSelected), "both AM and PM set");

    const AlarmEntry &a = values.alarm;
    for (const std::string *field :
        { &a.DateDay, &a.DateMth, &a.DateYr, &a.TimeSec, &a.TimeMin, &a.TimeHR }) {
        check(field->size() <= kAlarmFieldLimit, "date or time field too long");
        check(field->find('\r') == std::string::npos, "carriage return in a date or time field");
    }
    check(a.AlarmMessage.size() <= kAlarmMessageLimit, "message too long");
    check(a.AlarmMessage.find('\r') == std::string::npos, "carriage return in the message");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    // The file count limits MidiList, so the same bytes are read against an empty list, a single
    // file and several.
    for (const int midiFileCount : { 0, 1, 3 }) {
        ConfigValues read;
        // The dialog chooses the first file, or none when the folder holds no MIDI file.
        read.general.MidiList = midiFileCount > 0 ? 0 : -1;
        parseConfig(bytes, midiFileCount, read);
        checkValues(read, midiFileCount);

        const std::string written = formatConfig(read);
        // readBack starts from the plain defaults, without the choice made above, so a MidiList
        // that differs from them has to come through the written text.
        ConfigValues readBack;
        parseConfig(written, midiFileCount, readBack);

        // The message is left out of the trimming: its end blanks must survive the file.
        ConfigValues expected = read;
        for (std::string *field :
            { &expected.alarm.DateDay, &expected.alarm.DateMth, &expected.alarm.DateYr,
                &expected.alarm.TimeSec, &expected.alarm.TimeMin, &expected.alarm.TimeHR })
            *field = withoutEndBlanks(*field);
        check(sameValues(readBack, expected), "values changed on the way through the file");
        // readBack has lost its end blanks, so this also demands that the written text does not
        // depend on them.
        check(formatConfig(readBack) == written, "a second rewrite differs from the first");
    }
    return 0;
}
