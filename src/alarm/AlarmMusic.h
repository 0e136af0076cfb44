#pragma once

#include <functional>
#include <string>

// The preview image of the general settings dialog shows the music state as its tool tip.
inline constexpr const char *kClickToPlay = "Click to play";
inline constexpr const char *kClickToStop = "Click to stop";

// Sends one device command; its result is not looked at.
using SendMciFunction = std::function<void(const std::string &command)>;

// The tool tip that shows the music state: what a click on the preview would do next.
const char *musicToolTip(bool musicPlaying);

// The open command for a file; the path goes in unchanged, between the quotes.
std::string openMciCommand(const std::string &path);
void OpenMciMedia(const std::string &path, const SendMciFunction &SendMci);

// Flips the music on or off: every call silences the device first, and only a call from "not
// playing" opens and plays the file. The state flips whatever the device made of the commands;
// music that ends by itself is not noticed, so the state then still reads playing.
void ToggleAlarmMusic(
    bool &musicPlaying, const std::string &musicPath, const SendMciFunction &SendMci);
