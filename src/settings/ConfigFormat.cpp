/*
 * Turns the settings into the text of the settings file and back, one value per line and no names,
 * so a line's position alone says which field it fills. formatConfig writes its lines from a fixed
 * table; parseConfig cuts the bytes into lines with ConfigLines and hands one to each field step
 * in the same order. The two sequences must stay in step: moving, adding or dropping an entry in
 * one needs the same change in the other.
 */
#include "ConfigFormat.h"

#include "ConfigConversions.h"

#include <optional>
#include <string_view>

namespace {

constexpr int16_t kLastListPosition = 998; // the lists "1" to "999"

// The lines of the file as the reader sees them: a line ends at a carriage return, and a line
// feed right after it belongs to that line end; a lone line feed is part of the line.
class ConfigLines
{
public:
    // The views handed out point into bytes, so the string behind it must outlive the reader and
    // its lines.
    explicit ConfigLines(std::string_view bytes) : m_rest(bytes) { }

    // An empty line gives an empty view, while nullopt means that no line is left. The bytes
    // "A\r\r\nB" give "A", "" and "B"; a line end that closes the file starts no further line.
    std::optional<std::string_view> next()
    {
        if (m_atEnd || m_rest.empty())
            return std::nullopt;
        const size_t end = m_rest.find('\r');
        if (end == std::string_view::npos) {
            // The last line has no line end to cut off, so m_rest keeps it; without this flag a
            // further call would return it again.
            m_atEnd = true;
            return m_rest;
        }
        const std::string_view line = m_rest.substr(0, end);
        size_t lineEnd = end + 1;
        if (lineEnd < m_rest.size() && m_rest[lineEnd] == '\n')
            ++lineEnd;
        m_rest.remove_prefix(lineEnd);
        return line;
    }

private:
    std::string_view m_rest;
    bool m_atEnd = false;
};

// A number of zero or more gets a blank where the minus sign would stand: 5 gives " 5 " and -1
// gives "-1 ".
std::string numberForm(int value)
{
    return (value >= 0 ? " " : "") + std::to_string(value) + " ";
}

std::string levelForm(int value)
{
    return (value >= 0 ? " " : "") + std::to_string(value);
}

std::string flagForm(bool value)
{
    return value ? "True" : "False";
}

// Only space characters go; the date and time fields are compared and joined without them.
std::string withoutEndBlanks(const std::string &text)
{
    // In "  7 " the first and the last other character are both at 2, so one character is kept,
    // "7". Text that is empty or all spaces has none and gives an empty string.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string formatConfig(const ConfigValues &values)
{
    const GeneralOptions &general = values.general;
    const StartupOptions &startup = values.startup;
    const AlarmEntry &alarm = values.alarm;
    const std::string lines[] = {
        numberForm(general.ShowLCDOnMouse),
        numberForm(general.AlternateLCDData),
        numberForm(general.ShowLCDOnAlarm),
        numberForm(general.ScrollMSGOnAlarm),
        numberForm(general.AllowSnooze),
        numberForm(general.SnoozeTime),
        numberForm(general.LimitAlarmTime),
        numberForm(general.AlarmDuration),
        numberForm(general.PlayMidis),
        numberForm(general.MidiList),
        flagForm(general.TimeFormat24),
        flagForm(general.TimeFormat12),
        numberForm(startup.ShowInSysTray),
        numberForm(startup.ShowLCDOnStart),
        numberForm(startup.ClearOnStart),
        numberForm(alarm.DailyAlarm),
        withoutEndBlanks(alarm.DateDay),
        withoutEndBlanks(alarm.DateMth),
        withoutEndBlanks(alarm.DateYr),
        withoutEndBlanks(alarm.TimeSec),
        withoutEndBlanks(alarm.TimeMin),
        withoutEndBlanks(alarm.TimeHR),
        flagForm(alarm.AMSelected),
        flagForm(alarm.PMSelected),
        alarm.AlarmMessage,
        levelForm(values.LCDDotLevel),
        flagForm(values.menu.EnableAlarm),
        flagForm(values.menu.AutoHideLCD),
    };
    std::string bytes;
    for (const std::string &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

void parseConfig(const std::string &bytes, int midiFileCount, ConfigValues &values)
{
    ConfigLines lines(bytes);

    // A refused line is used up all the same, and the field is written only after both the
    // conversion and the range test have passed.
    const auto numberInRange = [&](int16_t &field, int smallest, int largest) {
        const std::optional<std::string_view> line = lines.next();
        const std::optional<int16_t> number = line ? toWholeNumber(*line) : std::nullopt;
        if (!number || *number < smallest || *number > largest)
            return false;
        field = *number;
        return true;
    };
    const auto onOff = [&](int16_t &field) { return numberInRange(field, 0, 2); };
    // -1 is accepted as well as the list's own positions; 999 is one past the last entry and ends
    // the reading.
    const auto listPosition
        = [&](int16_t &field) { return numberInRange(field, -1, kLastListPosition); };
    // Files taken out of the folder since the last rewrite can leave a position past the list;
    // it then chooses no file rather than silently another one.
    const auto midiPosition = [&](int16_t &field) {
        // The upper bound is left wide because a position past the list is not a failed line: with
        // midiFileCount 3, a stored 3 becomes -1 and the reading goes on to the time format, while
        // -2 ends it.
        if (!numberInRange(field, -1, INT16_MAX))
            return false;
        if (field >= midiFileCount)
            field = -1;
        return true;
    };
    // Two True lines cannot leave both options set: the first sets TimeFormat24 and clears
    // TimeFormat12, the second does the reverse, so the later line wins. False clears only its own
    // option.
    const auto optionOfPair = [&](bool &own, bool &other) {
        const std::optional<std::string_view> line = lines.next();
        const std::optional<bool> flag = line ? toFlag(*line) : std::nullopt;
        if (!flag)
            return false;
        own = *flag;
        if (*flag)
            other = false;
        return true;
    };
    const auto checkMark = [&](bool &field) {
        const std::optional<std::string_view> line = lines.next();
        const std::optional<bool> flag = line ? toFlag(*line) : std::nullopt;
        if (!flag)
            return false;
        field = *flag;
        return true;
    };
    // Only a missing line fails. An empty one empties the field, and one longer than limit is cut
    // to its first limit bytes.
    const auto text = [&](std::string &field, size_t limit) {
        const std::optional<std::string_view> line = lines.next();
        if (!line)
            return false;
        field = std::string(line->substr(0, limit));
        return true;
    };
    // The panel clamps the level when it draws, so a hand-edited value is kept as read.
    const auto level = [&](int16_t &field) {
        const std::optional<std::string_view> line = lines.next();
        const std::optional<int16_t> number = line ? toLeadingNumber(*line) : std::nullopt;
        if (!number)
            return false;
        field = *number;
        return true;
    };

    GeneralOptions &general = values.general;
    StartupOptions &startup = values.startup;
    AlarmEntry &alarm = values.alarm;
    // Each step reads the next line; && ends the reading at the first step that fails.
    static_cast<void>(onOff(general.ShowLCDOnMouse) && onOff(general.AlternateLCDData)
        && onOff(general.ShowLCDOnAlarm) && onOff(general.ScrollMSGOnAlarm)
        && onOff(general.AllowSnooze) && listPosition(general.SnoozeTime)
        && onOff(general.LimitAlarmTime) && listPosition(general.AlarmDuration)
        && onOff(general.PlayMidis) && midiPosition(general.MidiList)
        && optionOfPair(general.TimeFormat24, general.TimeFormat12)
        && optionOfPair(general.TimeFormat12, general.TimeFormat24) && onOff(startup.ShowInSysTray)
        && onOff(startup.ShowLCDOnStart) && onOff(startup.ClearOnStart) && onOff(alarm.DailyAlarm)
        && text(alarm.DateDay, kAlarmFieldLimit) && text(alarm.DateMth, kAlarmFieldLimit)
        && text(alarm.DateYr, kAlarmFieldLimit) && text(alarm.TimeSec, kAlarmFieldLimit)
        && text(alarm.TimeMin, kAlarmFieldLimit) && text(alarm.TimeHR, kAlarmFieldLimit)
        && optionOfPair(alarm.AMSelected, alarm.PMSelected)
        && optionOfPair(alarm.PMSelected, alarm.AMSelected)
        && text(alarm.AlarmMessage, kAlarmMessageLimit) && level(values.LCDDotLevel)
        && checkMark(values.menu.EnableAlarm) && checkMark(values.menu.AutoHideLCD));
}
