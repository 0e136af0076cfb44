#include "BellPlayer.h"
#include "ChimeSchedule.h"
#include "SoundFiles.h"
#include "SoundTable.h"
#include "TimedSoundDevice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int64_t tickMs = 500;
constexpr int64_t dayMs = 86400 * 1000;

LocalTime wallClock(int64_t nowMs)
{
    const int64_t seconds = nowMs / 1000;
    LocalTime time;
    time.hour = static_cast<int>(seconds / 3600);
    time.minute = static_cast<int>(seconds / 60 % 60);
    time.second = static_cast<int>(seconds % 60);
    return time;
}

int64_t msAt(int hour, int minute, int second)
{
    return (hour * 3600 + minute * 60 + second) * int64_t(1000);
}

int16_t soundIdOfSize(size_t bytes)
{
    for (const BuiltInSound &sound : builtInSounds())
        if (sound.resourceBytes == bytes)
            return sound.soundId;
    return 0;
}

struct Heard
{
    int64_t startMs;
    int16_t soundId;
    bool operator==(const Heard &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Heard &heard)
{
    return out << heard.startMs / 1000 << " s: sound " << heard.soundId;
}

} // namespace

// A whole day of 500-ms ticks with both switches on and the real sounds, which last their real
// length: every chime and toll sounds once, at the first tick of its window, and the hands are
// redrawn in second 24 of every minute, also while a long toll sounds.
TEST(VirtualDay, EveryChimeAndTollSoundsOnceAndTheHandsRedrawEveryMinute)
{
    int64_t nowMs = 0;
    TimedSoundDevice device(nowMs);
    std::vector<int> redrawsByMinute(24 * 60, 0);
    int redrawsWhileBellSounds = 0;

    for (nowMs = 0; nowMs < dayMs; nowMs += tickMs) {
        const ChimeStep step = chimeScheduleTick(wallClock(nowMs));
        if (step.soundId != 0)
            playBell(device, loadGeneratedSound, step.soundId, true);
        if (step.redrawHands) {
            ++redrawsByMinute[nowMs / 60000];
            EXPECT_EQ(nowMs / 1000 % 60, 24);
            redrawsWhileBellSounds += device.busy();
        }
    }

    std::vector<Heard> expected;
    for (int hour = 0; hour < 24; ++hour) {
        expected.push_back({ msAt(hour, 14, 59), 13 });
        expected.push_back({ msAt(hour, 29, 59), 14 });
        expected.push_back({ msAt(hour, 44, 59), 15 });
        expected.push_back({ msAt(hour, 59, 27), 16 });
        const int strokes = (hour + 1) % 12 == 0 ? 12 : (hour + 1) % 12;
        expected.push_back({ msAt(hour, 59, 59), static_cast<int16_t>(strokes) });
    }
    std::vector<Heard> heard;
    for (const TimedSoundDevice::Play &play : device.plays())
        heard.push_back({ play.startMs, soundIdOfSize(play.bytes) });
    EXPECT_EQ(heard, expected);

    for (size_t minute = 0; minute < redrawsByMinute.size(); ++minute) {
        EXPECT_GE(redrawsByMinute[minute], 1) << "minute " << minute;
        EXPECT_LE(redrawsByMinute[minute], 2) << "minute " << minute;
    }
    // A toll of four or more strokes (26 s and longer) still sounds at second 24 of the new
    // hour, and both ticks of that second redraw the hands all the same.
    int longTollRedraws = 0;
    for (int hour = 1; hour < 24; ++hour)
        longTollRedraws += hour % 12 == 0 || hour % 12 >= 4 ? 2 : 0;
    EXPECT_EQ(redrawsWhileBellSounds, longTollRedraws);
}
