#include "AlarmMusic.h"

bool isMusicPlaying(const std::string &midiPrevToolTip)
{
    return midiPrevToolTip != kClickToPlay;
}

std::string openMciCommand(const std::string &path)
{
    // The device service takes the path as everything between the first `open "` and the last
    // `" alias med`, so quotes in a file name cannot change the command.
    return "open \"" + path + "\" alias med";
}

void OpenMciMedia(const std::string &path, const SendMciFunction &SendMci)
{
    SendMci(openMciCommand(path));
}

void ToggleAlarmMusic(
    std::string &midiPrevToolTip, const std::string &musicPath, const SendMciFunction &SendMci)
{
    SendMci("close all");
    if (!isMusicPlaying(midiPrevToolTip)) {
        OpenMciMedia(musicPath, SendMci);
        SendMci("play med");
        midiPrevToolTip = kClickToStop;
    } else {
        midiPrevToolTip = kClickToPlay;
    }
}
