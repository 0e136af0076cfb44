/*
 * Checks how the sounds-on and sounds-off actions set the bell switches and the status caption,
 * and which switch governs which sound id. The device count is passed in as a plain number, so no
 * sound device is needed. With a count of zero both actions end with the switches off and the same
 * caption.
 */
#include "SoundStatus.h"

#include <gtest/gtest.h>

namespace {

BellSwitches allOn()
{
    return BellSwitches { true, true, true, "Vellmark Sounds On" };
}

} // namespace

TEST(SoundStatus, ButtonsSetBothSwitchesAndTheCaption)
{
    struct Row
    {
        const char *name;
        bool soundsOn;
        uint32_t devices;
        BellSwitches before;
        bool switchesOn;
        const char *caption;
    };
    // Most rows start from the opposite state, so an action that left the switches alone would
    // fail.
    const Row rows[] = {
        { "off with a device", false, 1, allOn(), false, "Vellmark Sounds Off" },
        { "off without a device", false, 0, allOn(), false, "No Sound Card" },
        { "on with a device", true, 1, BellSwitches {}, true, "Vellmark Sounds On" },
        { "on without a device leaves the sounds off", true, 0, BellSwitches {}, false,
            "No Sound Card" },
        { "on twice changes nothing", true, 2, allOn(), true, "Vellmark Sounds On" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        BellSwitches switches = row.before;
        if (row.soundsOn)
            applySoundsOn(row.devices, switches);
        else
            applySoundsOff(row.devices, switches);
        EXPECT_TRUE(switches.statusShown);
        EXPECT_EQ(switches.chimesOn, row.switchesOn);
        EXPECT_EQ(switches.tollsOn, row.switchesOn);
        EXPECT_EQ(switches.statusCaption, row.caption);
    }
}

TEST(SoundStatus, TheChimesObeyTheChimesSwitchAndTheTollsTheTollsSwitch)
{
    BellSwitches chimesOnly;
    chimesOnly.chimesOn = true;
    BellSwitches tollsOnly;
    tollsOnly.tollsOn = true;
    for (int16_t soundId = 1; soundId <= 16; ++soundId) {
        SCOPED_TRACE(soundId);
        // Ids 13 to 16 are chimes and 1 to 12 tolls, so exactly one of the two switches answers
        // for each id.
        const bool chime = soundId >= 13;
        EXPECT_EQ(bellSwitchOn(chimesOnly, soundId), chime);
        EXPECT_EQ(bellSwitchOn(tollsOnly, soundId), !chime);
        EXPECT_FALSE(bellSwitchOn(BellSwitches {}, soundId));
    }
    const BellSwitches allOnSwitches = allOn();
    // Ids just outside 1 to 16 stay silent even with both switches on.
    for (int16_t notABell : { 0, 17, -1 })
        EXPECT_FALSE(bellSwitchOn(allOnSwitches, notABell)) << notABell;
}
