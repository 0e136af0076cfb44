/*
 * Drives playBell and PlaySoundResource against a TimedSoundDevice, which records what was played
 * and refuses a play while an earlier sound lasts. The device holds a reference to the test's
 * clock, so advancing nowMs moves its idea of time. A bell goes from schedule tick to switch
 * lookup to player, and the tests read the result from the device's counters.
 */
#include "BellPlayer.h"
#include "ChimeSchedule.h"
#include "SoundFiles.h"
#include "SoundStatus.h"
#include "TestTime.h"
#include "TimedSoundDevice.h"

#include <gtest/gtest.h>

TEST(BellPlayer, ChimeSwitchedOnWithinItsSecondPlaysOnTheNextTick)
{
    int64_t nowMs = 0;
    TimedSoundDevice device(nowMs);
    BellSwitches switches;
    applySoundsOff(device.waveOutGetNumDevs(), switches);

    const ChimeStep first = chimeScheduleTick(at(9, 29, 59));
    ASSERT_EQ(first.soundId, 14);
    // The schedule still names the bell while the sounds are off; the switch passed here is what
    // keeps it silent.
    playBell(device, loadGeneratedSound, first.soundId, bellSwitchOn(switches, first.soundId));
    EXPECT_TRUE(device.plays().empty());

    applySoundsOn(device.waveOutGetNumDevs(), switches);
    nowMs += 500;
    // Half a second later the wall clock still reads 9:29:59, so the schedule gives sound 14 a
    // second time and the chime is not lost.
    const ChimeStep second = chimeScheduleTick(at(9, 29, 59));
    playBell(device, loadGeneratedSound, second.soundId, bellSwitchOn(switches, second.soundId));
    ASSERT_EQ(device.plays().size(), 1u);
    EXPECT_EQ(device.lastBytes(), readSoundFile(14));
}

TEST(BellPlayer, PlaysOnlyWithADeviceAndTheSwitchShown)
{
    struct Row
    {
        const char *name;
        uint32_t devices;
        bool switchShown;
        bool plays;
    };
    const Row rows[] = {
        { "device and switch", 1, true, true },
        { "switch off", 1, false, false },
        { "device removed while switched on", 0, true, false },
        { "neither", 0, false, false },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const int64_t nowMs = 0;
        TimedSoundDevice device(nowMs, row.devices);
        playBell(device, loadGeneratedSound, 3, row.switchShown);
        EXPECT_EQ(device.plays().size(), row.plays ? 1u : 0u);
        // The device count is asked for once per call, even with the switch off.
        EXPECT_EQ(device.deviceQueries(), 1);
    }
}

TEST(BellPlayer, LoadsTheResourceAfreshOnEveryCall)
{
    const int64_t nowMs = 0;
    TimedSoundDevice device(nowMs);
    int loads = 0;
    const ResourceLoader countingLoader = [&loads](int name, const std::string &type) {
        ++loads;
        EXPECT_EQ(type, "SOUND");
        return loadGeneratedSound(name, type);
    };
    playBell(device, countingLoader, 16, true);
    // The first chime still sounds, so the second call is refused by the device.
    playBell(device, countingLoader, 16, true);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(device.plays().size(), 1u);
    // playCalls also counts the refused attempt, which is why it exceeds the single entry in
    // plays.
    EXPECT_EQ(device.playCalls(), 2);
}

TEST(BellPlayer, MissingResourceIsSilent)
{
    const int64_t nowMs = 0;
    TimedSoundDevice device(nowMs);
    const ResourceLoader nothing = [](int, const std::string &) { return std::vector<uint8_t> {}; };
    playBell(device, nothing, 5, true);
    // The generated loader knows ids 1 to 16, so 17 gives it empty bytes, and those must never
    // reach the device.
    PlaySoundResource(device, loadGeneratedSound, 17, true);
    EXPECT_EQ(device.playCalls(), 0);
}
