#pragma once

#include <functional>
#include <string>

// The music state is the preview image's tool tip: "Click to play" means no music plays.
inline constexpr const char *kClickToPlay = "Click to play";
inline constexpr const char *kClickToStop = "Click to stop";

// Sends one device command; its result is not looked at.
using SendMciFunction = std::function<void(const std::string &command)>;

bool isMusicPlaying(const std::string &midiPrevToolTip);

// The open command for a file; the path goes in unchanged, between the quotes.
std::string openMciCommand(const std::string &path);
void OpenMciMedia(const std::string &path, const SendMciFunction &SendMci);

// Flips the music on or off: every call silences the device first, and only a call from "not
// playing" opens and plays the file. The state flips whatever the device made of the commands.
void ToggleAlarmMusic(
    std::string &midiPrevToolTip, const std::string &musicPath, const SendMciFunction &SendMci);
