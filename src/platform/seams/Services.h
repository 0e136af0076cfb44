#pragma once

#include <string>

class Clock;
class Screen;
class WindowPlacement;
class TrayService;
class InstanceTest;
class SoundServices;
class MediaPlayer;
class KeyState;
class MessageBoxService;

// The operating-system services the windows call, handed in so that tests can put fakes in
// their place. The program folder holds the executable, "Config.dat", "LCDROM.bin" and the tunes.
struct Services
{
    Clock *clock = nullptr;
    Screen *screen = nullptr;
    WindowPlacement *placement = nullptr;
    TrayService *tray = nullptr;
    InstanceTest *instance = nullptr;
    SoundServices *sound = nullptr;
    MediaPlayer *mediaPlayer = nullptr;
    KeyState *keys = nullptr;
    MessageBoxService *messageBox = nullptr;
    std::string programFolder;
};
