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
        return [this](const std::string &command) { commands.push_back(command); };
    }
};

} // namespace

TEST(AlarmMusic, TwoTogglesPlayThenStop)
{
    CommandRecorder device;
    std::string toolTip = kClickToPlay;

    ToggleAlarmMusic(toolTip, "/opt/belfry/Alarm.mid", device.sender());
    EXPECT_EQ(device.commands,
        (std::vector<std::string> {
            "close all", "open \"/opt/belfry/Alarm.mid\" alias med", "play med" }));
    EXPECT_EQ(toolTip, "Click to stop");
    EXPECT_TRUE(isMusicPlaying(toolTip));

    device.commands.clear();
    ToggleAlarmMusic(toolTip, "/opt/belfry/Alarm.mid", device.sender());
    EXPECT_EQ(device.commands, std::vector<std::string> { "close all" });
    EXPECT_EQ(toolTip, "Click to play");
    EXPECT_FALSE(isMusicPlaying(toolTip));
}

TEST(AlarmMusic, AFileThatPlayedToItsEndIsSilencedThenPlayedAgain)
{
    CommandRecorder device;
    std::string toolTip = kClickToStop; // the music ended; nothing told the state
    ToggleAlarmMusic(toolTip, "/opt/belfry/Alarm.mid", device.sender());
    EXPECT_EQ(device.commands, std::vector<std::string> { "close all" });
    EXPECT_EQ(toolTip, "Click to play");

    device.commands.clear();
    ToggleAlarmMusic(toolTip, "/opt/belfry/Other.mid", device.sender());
    ASSERT_EQ(device.commands.size(), 3u);
    EXPECT_EQ(device.commands[1], "open \"/opt/belfry/Other.mid\" alias med");
}

TEST(AlarmMusic, OnlyTheExactTextMeansNotPlaying)
{
    EXPECT_FALSE(isMusicPlaying("Click to play"));
    EXPECT_TRUE(isMusicPlaying("click to play"));
    EXPECT_TRUE(isMusicPlaying(""));
}

TEST(AlarmMusic, TheOpenCommandHoldsThePathAsItStands)
{
    const std::string path = "/home/me/a\" alias med\" type x.mid";
    EXPECT_EQ(openMciCommand(path), "open \"" + path + "\" alias med");

    CommandRecorder device;
    OpenMciMedia(path, device.sender());
    EXPECT_EQ(device.commands, std::vector<std::string> { openMciCommand(path) });
}
