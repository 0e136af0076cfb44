#pragma once

#include "Services.h"

#include <memory>
#include <string>

class AppKeyState;
class FolderInstanceLock;
class KeyState;
class QtMessageBox;
class QtScreen;
class QtWindowPlacement;
class SdlAudio;
class SdlMediaPlayer;
class SdlSoundServices;
class ShellTray;
class SystemClock;

// One of each real service, for the running program. Made after the QApplication, since the
// program folder, the screen and the tray come from it.
class RealServices
{
public:
    RealServices();
    ~RealServices();
    RealServices(const RealServices &) = delete;
    RealServices &operator=(const RealServices &) = delete;

    Services services() const;

private:
    std::string m_programFolder;
    std::unique_ptr<SystemClock> m_clock;
    std::unique_ptr<QtScreen> m_screen;
    std::unique_ptr<QtWindowPlacement> m_placement;
    std::unique_ptr<ShellTray> m_tray;
    std::unique_ptr<FolderInstanceLock> m_instance;
    // The device outlives everything that plays on it, so it is made first and goes last.
    std::unique_ptr<SdlAudio> m_audio;
    std::unique_ptr<SdlSoundServices> m_sound;
    std::unique_ptr<SdlMediaPlayer> m_mediaPlayer;
    std::unique_ptr<KeyState> m_keys;
    std::unique_ptr<QtMessageBox> m_messageBox;
};
