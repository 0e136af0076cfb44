#include "SystemTick.h"

#include "AlarmDue.h"
#include "LCDPhaseText.h"
#include "Ringing.h"

TickDecision systemTick(const TickState &state, const TickInputs &inputs)
{
    TickDecision decision;
    decision.state = state;
    const GeneralOptions &general = inputs.general;

    // A ringing tick only moves the ringing display on. With the window no longer to come up
    // for an alarm the tick takes the normal path, at whatever interval the timer has.
    if (general.ShowLCDOnAlarm != 0 && inputs.AlarmRinging) {
        decision.intervalMs = kRingingTickMs;
        decision.ringingStep = true;
        return decision;
    }

    TickState &next = decision.state;
    if (next.ShowTicks > 0)
        --next.ShowTicks;

    decision.hide = inputs.menu.AutoHideLCD && !inputs.popupOpen && next.ShowTicks == 0;

    // The phase moves on only on ticks that draw, so a hidden window keeps its place in the cycle.
    if (inputs.windowVisible && !decision.hide) {
        next.DisplayPhase = nextDisplayPhase(next.DisplayPhase, general.AlternateLCDData != 0);
        decision.redraw = true;
        decision.LCDText = panelText(
            next.DisplayPhase, inputs.now, general.twelveHour(), inputs.alarm.AlarmTime);
    }

    // The keys are read system-wide on every normal tick, whether or not the window shows.
    decision.readKeys = true;
    decision.alarmDue
        = isAlarmDue(inputs.now, inputs.alarm, inputs.DailyAlarm, general.ShowLCDOnAlarm);
    return decision;
}

DotKeyStep readDotKeys(KeyState &keys)
{
    if (keys.GetAsyncKeyState(VK_F1) != 0)
        return DotKeyStep::Darken;
    if (keys.GetAsyncKeyState(VK_F2) != 0)
        return DotKeyStep::Lighten;
    return DotKeyStep::None;
}
