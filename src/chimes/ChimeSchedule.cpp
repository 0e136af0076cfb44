#include "ChimeSchedule.h"

#include <cmath>

namespace {

constexpr int32_t secondsPerDay = 86400;
constexpr int32_t handsSecondsLeft = 36;
constexpr int tollEntryCount = 24;
constexpr int firstTollEntry = 5;

} // namespace

TimeLeft timeLeft(const LocalTime &now)
{
    TimeLeft left;
    left.SecondsToMidnight = secondsPerDay - now.secondsSinceMidnight();
    left.HoursLeft = std::floor(left.SecondsToMidnight / 3600.0);
    left.MinutesLeft = std::floor((left.SecondsToMidnight - 3600.0 * left.HoursLeft) / 60.0);
    left.SecondsLeft = left.SecondsToMidnight % 60;
    return left;
}

std::string label1Caption(int32_t SecondsLeft)
{
    if (SecondsLeft > handsSecondsLeft)
        return std::to_string(SecondsLeft - handsSecondsLeft);
    if (SecondsLeft < handsSecondsLeft)
        return std::to_string(SecondsLeft + 24);
    return {};
}

ChimeStep chimeScheduleTick(const LocalTime &now)
{
    const TimeLeft left = timeLeft(now);
    ChimeStep step;
    step.label1Caption = label1Caption(left.SecondsLeft);

    // The 30 entries exclude one another, so the first that holds is the only one of the tick.
    // The bounds are strict on purpose: each sound fires in a window of one second (three for
    // the full-hour chime), and the tick after a long sound must find that window passed.
    const bool oneSecondBeforeTheMark = left.SecondsLeft > 0 && left.SecondsLeft < 2;
    auto run = [&step](int entry, int16_t soundId) {
        step.entry = entry;
        step.soundId = soundId;
    };

    if (left.MinutesLeft == 0 && left.SecondsLeft > 30 && left.SecondsLeft < 34) {
        run(1, 16);
    } else if (left.MinutesLeft == 15 && oneSecondBeforeTheMark) {
        run(2, 15);
    } else if (left.MinutesLeft == 30 && oneSecondBeforeTheMark) {
        run(3, 14);
    } else if (left.MinutesLeft == 45 && oneSecondBeforeTheMark) {
        run(4, 13);
    } else if (left.MinutesLeft == 0 && oneSecondBeforeTheMark && left.HoursLeft < tollEntryCount) {
        // The coming hour in 12-hour form: 12 strokes for noon and midnight.
        const int k = static_cast<int>(left.HoursLeft);
        run(firstTollEntry + k, static_cast<int16_t>(12 - k % 12));
    } else if (left.SecondsLeft == handsSecondsLeft) {
        step.entry = left.MinutesLeft > 0 ? 29 : 30;
        step.redrawHands = true;
    }
    return step;
}
