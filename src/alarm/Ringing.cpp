#include "Ringing.h"

namespace {

const char *const kToolTipRinging = "Double click to turn alarm off";
const char *const kToolTipIdle = "LCD Alarm Clock";

constexpr size_t kLineLength = 16;

} // namespace

RingingStep ShowMSGStep(RingingState &state, LCDLines &lines, const std::string &AlarmMessage,
    const GeneralOptions &options)
{
    if (options.ScrollMSGOnAlarm != 0) {
        // The message enters from the right behind a full line of blanks. A message shortened
        // while the alarm rings may leave ScrollPos past the new end, which starts the cycle
        // again rather than showing nothing; a negative one, which no caller makes, would
        // otherwise index before the text.
        const std::string track = std::string(kLineLength, ' ') + AlarmMessage;
        const int end = static_cast<int>(track.size());
        if (state.ScrollPos >= end || state.ScrollPos < 0)
            state.ScrollPos = 1;
        else
            ++state.ScrollPos;
        lines.LCDText = track.substr(static_cast<size_t>(state.ScrollPos - 1), kLineLength);
    } else {
        lines.LCDText = AlarmMessage.substr(0, kLineLength);
    }

    lines.LCDFlashText = lines.LCDFlashText == kAlarmFlashText ? "" : kAlarmFlashText;

    if (options.LimitAlarmTime == 0)
        return RingingStep::Continue;
    state.AlarmElapsed += 0.25f;
    // Quarters add up exactly in single precision, so the count meets every whole limit. The
    // test is for equality: a limit of 0 (no entry chosen) or one lowered below the count
    // while the alarm rings is never met, and the alarm rings on until it is turned off.
    const float limit = static_cast<float>(options.AlarmDuration) + 1.0f;
    return state.AlarmElapsed == limit ? RingingStep::LimitReached : RingingStep::Continue;
}

RingingStart ringingStart(bool EnableAlarm, int16_t PlayMidis, bool windowVisible)
{
    RingingStart start;
    if (!EnableAlarm)
        return start;
    start.rings = true;
    start.toggleMusic = PlayMidis != 0;
    start.showOnTop = !windowVisible;
    return start;
}

RingingStop ringingStop(bool AlarmRinging, bool musicPlaying)
{
    RingingStop stop;
    if (!AlarmRinging)
        return stop;
    stop.stops = true;
    stop.toggleMusic = musicPlaying;
    stop.hide = true;
    stop.intervalMs = kNormalTickMs;
    return stop;
}

void startRinging(RingingState &state)
{
    state.AlarmRinging = true;
    state.ScrollPos = 1;
}

void stopRinging(RingingState &state)
{
    state.AlarmRinging = false;
    state.AlarmElapsed = 0.0f;
}

const char *lcdToolTip(bool AlarmRinging)
{
    return AlarmRinging ? kToolTipRinging : kToolTipIdle;
}
