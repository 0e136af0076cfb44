/*
 * Checks that toggling the alarm music sends the right device commands in the right order, and
 * that the playing flag and tool tip follow. A recorder stands in for the device, so no sound is
 * needed.
 */
#include "AlarmMusic.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the device commands in the order they were sent.
struct CommandRecorder
{
    std::vector<std::string> commands;
    SendMciFunction sender()
    {
        // The returned function holds a pointer to this recorder, so the recorder must outlive it
        // and must not be moved.
        return [this](const std::string &command) { commands.push_back(command); };
    }
};

} // namespace

TEST(AlarmMusic, TwoTogglesPlayThenStop)
{
    CommandRecorder device;
    bool playing = false;

    ToggleAlarmMusic(playing, "/opt/belfry/Alarm.mid", device.sender());
    // "close all" comes first even when nothing plays, which frees the alias "med" before it is
    // opened again.
    EXPECT_EQ(device.commands,
        (std::vector<std::string> {
            "close all", "open \"/opt/belfry/Alarm.mid\" alias med", "play med" }));
    EXPECT_TRUE(playing);
    EXPECT_STREQ(musicToolTip(playing), "Click to stop");

    device.commands.clear();
    ToggleAlarmMusic(playing, "/opt/belfry/Alarm.mid", device.sender());
    EXPECT_EQ(device.commands, std::vector<std::string> { "close all" });
    EXPECT_FALSE(playing);
    EXPECT_STREQ(musicToolTip(playing), "Click to play");
}

TEST(AlarmMusic, AFileThatPlayedToItsEndIsSilencedThenPlayedAgain)
{
    CommandRecorder device;
    // The flag records what was last asked for, not what is heard. After the music ends by itself,
    // one toggle only clears the flag and the next one plays.
    bool playing = true; // the music ended; nothing told the state
    ToggleAlarmMusic(playing, "/opt/belfry/Alarm.mid", device.sender());
    EXPECT_EQ(device.commands, std::vector<std::string> { "close all" });
    EXPECT_FALSE(playing);

    device.commands.clear();
    ToggleAlarmMusic(playing, "/opt/belfry/Other.mid", device.sender());
    // Stops the test here if commands are missing, because indexing a shorter vector below would
    // be undefined.
    ASSERT_EQ(device.commands.size(), 3u);
    EXPECT_EQ(device.commands[1], "open \"/opt/belfry/Other.mid\" alias med");
}

TEST(AlarmMusic, TheOpenCommandHoldsThePathAsItStands)
{
    const std::string path = "/home/me/a\" alias med\" type x.mid";
    EXPECT_EQ(openMciCommand(path), "open \"" + path + "\" alias med");

    CommandRecorder device;
    OpenMciMedia(path, device.sender());
    EXPECT_EQ(device.commands, std::vector<std::string> { openMciCommand(path) });
}
