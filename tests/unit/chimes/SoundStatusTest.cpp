#include "SoundStatus.h"

#include <gtest/gtest.h>

namespace {

SoundLabels allShown()
{
    return SoundLabels { true, true, true, "Vellmark Sounds On" };
}

} // namespace

TEST(SoundStatus, ButtonsSetBothSwitchesAndTheCaption)
{
    struct Row
    {
        const char *name;
        bool soundsOn;
        uint32_t devices;
        SoundLabels before;
        bool switchesShown;
        const char *caption;
    };
    const Row rows[] = {
        { "off with a device", false, 1, allShown(), false, "Vellmark Sounds Off" },
        { "off without a device", false, 0, allShown(), false, "No Sound Card" },
        { "on with a device", true, 1, SoundLabels {}, true, "Vellmark Sounds On" },
        { "on without a device leaves the sounds off", true, 0, SoundLabels {}, false,
            "No Sound Card" },
        { "on twice changes nothing", true, 2, allShown(), true, "Vellmark Sounds On" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SoundLabels labels = row.before;
        if (row.soundsOn)
            applySoundsOn(row.devices, labels);
        else
            applySoundsOff(row.devices, labels);
        EXPECT_TRUE(labels.label15Visible);
        EXPECT_EQ(labels.label16Visible, row.switchesShown);
        EXPECT_EQ(labels.label17Visible, row.switchesShown);
        EXPECT_EQ(labels.label15Caption, row.caption);
    }
}
