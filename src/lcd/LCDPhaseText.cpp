#include "LCDPhaseText.h"

#include "TimeText.h"

namespace {

const std::string timeLabel = "Time:";
const std::string alarmTimeLine = "Alarm Time      ";
const std::string alarmTimeIndent = "    ";

// The 24-hour text pads with three blanks so the line holds exactly its 16 cells.
const std::string timePadding24 = "   ";

// AlarmTime is "Not set" or a valid "hh:mm:ss". "Not set" gives the 12-hour pattern no time to
// format, so it shows unchanged.
std::string alarmTimeText(const std::string &AlarmTime, bool twelveHour)
{
    if (!twelveHour)
        return AlarmTime;
    const auto time = parseTimeText24(AlarmTime);
    if (!time)
        return AlarmTime;
    return timeText12(time->hour, time->minute, time->second);
}

} // namespace

uint8_t nextDisplayPhase(uint8_t DisplayPhase, bool alternate)
{
    return alternate ? static_cast<uint8_t>((DisplayPhase + 1) % 5) : 0;
}

std::string panelText(
    uint8_t DisplayPhase, const LocalTime &now, bool twelveHour, const std::string &AlarmTime)
{
    if (DisplayPhase < 3)
        return twelveHour ? timeLabel + timeText12(now)
                          : timeLabel + timeText24(now) + timePadding24;
    return alarmTimeLine + alarmTimeIndent + alarmTimeText(AlarmTime, twelveHour);
}
