#include "AlarmMusic.h"

const char *musicToolTip(bool musicPlaying)
{
    return musicPlaying ? kClickToStop : kClickToPlay;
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
    bool &musicPlaying, const std::string &musicPath, const SendMciFunction &SendMci)
{
    SendMci("close all");
    if (!musicPlaying) {
        OpenMciMedia(musicPath, SendMci);
        SendMci("play med");
    }
    musicPlaying = !musicPlaying;
}
