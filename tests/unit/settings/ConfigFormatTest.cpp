/*
 * Checks the settings file in both directions: the lines written for given values, and the values
 * read from given lines. The file has 28 lines in a fixed order with no names, so a value is known
 * only by its line number. The reader tests start from a stored file that is edited, joined to
 * bytes and parsed into default values. The reader stops at the first line it refuses, keeping
 * what it took before and leaving the rest alone. Values are compared through their text
 * description.
 */
#include "ConfigFormat.h"

#include "ConfigValuesText.h"
#include "FirstStartLines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The last line gets an end too, as in the written file.
std::string joinLines(const std::vector<std::string> &lines, const std::string &lineEnd = "\r\n")
{
    std::string bytes;
    for (const std::string &line : lines)
        bytes += line + lineEnd;
    return bytes;
}

// What the first start writes: the defaults, the first MIDI file chosen when there is one.
const std::vector<std::string> kFirstStartLines = firstStartLines();

TEST(ConfigFormat, FirstStartWritesTheDefaultFileByteForByte)
{
    ConfigValues withMidiFiles;
    EXPECT_EQ(formatConfig(withMidiFiles), joinLines(kFirstStartLines));

    ConfigValues withoutMidiFiles;
    withoutMidiFiles.general.MidiList = -1;
    std::vector<std::string> lines = kFirstStartLines;
    lines[9] = "-1 ";
    EXPECT_EQ(formatConfig(withoutMidiFiles), joinLines(lines));
}

TEST(ConfigFormat, WriterTrimsDateAndTimeFieldsButNotTheMessage)
{
    ConfigValues values;
    values.alarm.DateDay = " 5";
    values.alarm.TimeHR = "7 ";
    values.alarm.DateYr = "  ";
    values.alarm.AlarmMessage = " Wake up ";
    values.LCDDotLevel = -50;
    values.general.SnoozeTime = -1;

    std::vector<std::string> lines = kFirstStartLines;
    lines[5] = "-1 ";
    lines[16] = "5";
    lines[21] = "7";
    lines[24] = " Wake up ";
    // The dot level has no blank after it, unlike the other numbers: -50 gives "-50", while a
    // snooze time of -1 gives "-1 ".
    lines[25] = "-50";
    EXPECT_EQ(formatConfig(values), joinLines(lines));
}

// A file in which every value differs from its default, so a test sees which lines applied.
ConfigValues storedValues()
{
    ConfigValues values;
    // Filled by position, so the order must follow the fields of the struct: the tenth value is
    // MidiList, and the last two are TimeFormat24 and TimeFormat12.
    values.general = { 0, 0, 0, 0, 0, 10, 0, 20, 0, 1, false, true };
    values.startup = { 1, 1, 0 };
    values.alarm.DailyAlarm = 1;
    values.alarm.DateDay = "05";
    values.alarm.DateMth = "11";
    values.alarm.DateYr = "24";
    values.alarm.TimeSec = "30";
    values.alarm.TimeMin = "15";
    values.alarm.TimeHR = "07";
    values.alarm.AMSelected = true;
    values.alarm.PMSelected = false;
    values.alarm.AlarmMessage = "Wake up";
    values.LCDDotLevel = 100;
    values.menu = { false, false };
    return values;
}

// The same values as in storedValues(), line by line; a change to one needs the same change to the
// other.
const std::vector<std::string> kStoredLines = {
    " 0 ",
    " 0 ",
    " 0 ",
    " 0 ",
    " 0 ",
    " 10 ",
    " 0 ",
    " 20 ",
    " 0 ",
    " 1 ",
    "False",
    "True",
    " 1 ",
    " 1 ",
    " 0 ",
    " 1 ",
    "05",
    "11",
    "24",
    "30",
    "15",
    "07",
    "True",
    "False",
    "Wake up",
    " 100",
    "False",
    "False",
};

// The values to expect when the reader takes the given number of stored lines and refuses the
// next. Counts up to 9 copy that many numbers onto the defaults. A count of 25 takes all but the
// dot level and the two menu flags. Counts from 10 to 24 give the same as 9, so the rows below use
// 5, 9 and 25.
ConfigValues defaultsWithFirstLines(int count)
{
    const ConfigValues stored = storedValues();
    ConfigValues values;
    GeneralOptions &general = values.general;
    const GeneralOptions &from = stored.general;
    int16_t *const firstNine[] = { &general.ShowLCDOnMouse, &general.AlternateLCDData,
        &general.ShowLCDOnAlarm, &general.ScrollMSGOnAlarm, &general.AllowSnooze,
        &general.SnoozeTime, &general.LimitAlarmTime, &general.AlarmDuration, &general.PlayMidis };
    const int16_t storedNine[] = { from.ShowLCDOnMouse, from.AlternateLCDData, from.ShowLCDOnAlarm,
        from.ScrollMSGOnAlarm, from.AllowSnooze, from.SnoozeTime, from.LimitAlarmTime,
        from.AlarmDuration, from.PlayMidis };
    for (int line = 0; line < count && line < 9; ++line)
        *firstNine[line] = storedNine[line];
    if (count >= 25) {
        values = stored;
        if (count == 25) {
            values.LCDDotLevel = 0;
            values.menu = {};
        }
    }
    return values;
}

struct ReaderCase
{
    const char *name;
    // Gets a copy of the stored lines, so no row can disturb another.
    std::function<void(std::vector<std::string> &)> editLines;
    std::function<ConfigValues()> expected;
    // With three files the stored choice of 1 is valid, and 3 is the first index beyond the list.
    int midiFileCount = 3;
    std::string lineEnd = "\r\n";
};

// Shortens the rows in which one or two values differ from the stored file.
ConfigValues storedWith(const std::function<void(ConfigValues &)> &change)
{
    ConfigValues values = storedValues();
    change(values);
    return values;
}

TEST(ConfigFormat, ReaderAppliesLinesInOrderAndStopsAtTheFirstFailure)
{
    const auto noEdit = [](std::vector<std::string> &) {};
    // Counts lines from 1, like the row names. The text is captured by value because the returned
    // function runs long after this call has ended.
    const auto line = [](int number, std::string text) {
        return [number, text](std::vector<std::string> &lines) { lines[number - 1] = text; };
    };
    const ReaderCase cases[] = {
        { "all 28 lines", noEdit, storedValues },
        { "27 lines", [](auto &lines) { lines.pop_back(); },
            [] { return storedWith([](auto &v) { v.menu.AutoHideLCD = true; }); } },
        { "a 29th line is ignored", [](auto &lines) { lines.push_back("garbage 1"); },
            storedValues },
        { "last line end missing", noEdit, storedValues, 3, "" },
        { "carriage returns alone end lines", noEdit, storedValues, 3, "\r" },
        { "line feeds alone make one long line", noEdit, [] { return ConfigValues(); }, 3, "\n" },
        { "empty file", [](auto &lines) { lines.clear(); }, [] { return ConfigValues(); } },
        { "line 1 yes", line(1, "yes"), [] { return ConfigValues(); } },
        { "line 1 on/off 2 is taken", line(1, " 2 "),
            [] { return storedWith([](auto &v) { v.general.ShowLCDOnMouse = 2; }); } },
        { "line 1 on/off 3 is refused", line(1, "3"), [] { return ConfigValues(); } },
        { "line 6 999 is refused", line(6, " 999 "), [] { return defaultsWithFirstLines(5); } },
        { "line 6 1.5 rounds up", line(6, "1.5"),
            [] { return storedWith([](auto &v) { v.general.SnoozeTime = 2; }); } },
        { "line 6 2.5 rounds to even", line(6, "2.5"),
            [] { return storedWith([](auto &v) { v.general.SnoozeTime = 2; }); } },
        { "line 10 beyond the MIDI files chooses none", line(10, " 3 "),
            [] { return storedWith([](auto &v) { v.general.MidiList = -1; }); } },
        { "line 10 with no MIDI files chooses none", noEdit,
            [] { return storedWith([](auto &v) { v.general.MidiList = -1; }); }, 0 },
        { "line 10 below -1 is refused", line(10, "-2"), [] { return defaultsWithFirstLines(9); } },
        { "lines 11 and 12 both True", line(11, "True"), storedValues },
        { "lines 11 and 12 both False", line(12, "False"),
            [] { return storedWith([](auto &v) { v.general.TimeFormat12 = false; }); } },
        { "line 11 number flag",
            [](auto &lines) {
                lines[10] = "-1";
                lines[11] = "0";
            },
            [] {
                return storedWith([](auto &v) {
                    v.general.TimeFormat24 = true;
                    v.general.TimeFormat12 = false;
                });
            } },
        { "line 11 a flag beyond 16 bits is true and the later lines are read",
            [](auto &lines) {
                lines[10] = " 100000 ";
                lines[11] = "False";
            },
            [] {
                return storedWith([](auto &v) {
                    v.general.TimeFormat24 = true;
                    v.general.TimeFormat12 = false;
                });
            } },
        { "line 17 cut to two characters", line(17, "123"),
            [] { return storedWith([](auto &v) { v.alarm.DateDay = "12"; }); } },
        { "line 17 blanks kept as read", line(17, " 5"),
            [] { return storedWith([](auto &v) { v.alarm.DateDay = " 5"; }); } },
        { "lines 23 and 24 both False", line(23, "False"),
            [] { return storedWith([](auto &v) { v.alarm.AMSelected = false; }); } },
        { "line 25 of 120 characters", line(25, std::string(60, 'a') + std::string(60, 'b')),
            [] {
                return storedWith([](auto &v) {
                    // The message is cut after 100 characters: all 60 of the first letter and 40
                    // of the second.
                    v.alarm.AlarmMessage = std::string(60, 'a') + std::string(40, 'b');
                });
            } },
        { "line 25 Latin-1 byte for byte", line(25, "Caf\xE9 \xFC\xDF\xA0\x01"),
            [] {
                return storedWith(
                    [](auto &v) { v.alarm.AlarmMessage = "Caf\xE9 \xFC\xDF\xA0\x01"; });
            } },
        { "line 25 keeps a lone line feed", line(25, "one\ntwo"),
            [] { return storedWith([](auto &v) { v.alarm.AlarmMessage = "one\ntwo"; }); } },
        { "line 26 abc gives 0", line(26, "abc"),
            [] { return storedWith([](auto &v) { v.LCDDotLevel = 0; }); } },
        { "line 26 150", line(26, " 150"),
            [] { return storedWith([](auto &v) { v.LCDDotLevel = 150; }); } },
        { "line 26 outside 0 to 200 kept", line(26, "-50"),
            [] { return storedWith([](auto &v) { v.LCDDotLevel = -50; }); } },
        { "line 26 beyond 16 bits is refused", line(26, "99999"),
            [] { return defaultsWithFirstLines(25); } },
    };
    for (const ReaderCase &row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> lines = kStoredLines;
        row.editLines(lines);
        std::string bytes = joinLines(lines, row.lineEnd);
        // An empty line end stands for a file whose last line alone lacks one. Joining with it
        // directly would run all the lines together, so the other lines get the usual ending and
        // the last is added bare.
        if (row.lineEnd.empty())
            bytes = joinLines(std::vector<std::string>(lines.begin(), lines.end() - 1))
                + lines.back();
        // Made anew for each row, since the reader leaves values it did not reach as they were.
        ConfigValues values;
        parseConfig(bytes, row.midiFileCount, values);
        EXPECT_EQ(describe(values), describe(row.expected()));
    }
}

TEST(ConfigFormat, WrittenValuesReadBackUnchanged)
{
    ConfigValues written = storedValues();
    written.alarm.AlarmMessage = "  blanks at both ends  ";
    // The highest index that three files allow; 3 would come back as -1.
    written.general.MidiList = 2;
    written.general.ShowLCDOnAlarm = 2;
    // The smallest 16-bit number, so sign and range must both survive the round trip.
    written.LCDDotLevel = -32768;
    written.general.AlarmDuration = -1;

    ConfigValues read;
    parseConfig(formatConfig(written), 3, read);
    EXPECT_EQ(describe(read), describe(written));
}

TEST(ConfigFormat, NoByteValueUpsetsTheReader)
{
    // The first line ends at byte 13, the carriage return. What comes before it is no number, so
    // nothing is applied and the defaults remain.
    std::string bytes;
    for (int value = 0; value < 256; ++value)
        bytes += static_cast<char>(value);
    ConfigValues values;
    parseConfig(bytes, 2, values);
    EXPECT_EQ(describe(values), describe(ConfigValues()));

    std::vector<std::string> lines = kStoredLines;
    // The length of 3 is needed, as the text would otherwise end at its first byte, the NUL.
    lines[24] = std::string("\0\x7F\xFF", 3);
    parseConfig(joinLines(lines), 3, values);
    EXPECT_EQ(values.alarm.AlarmMessage, std::string("\0\x7F\xFF", 3));
}

} // namespace
