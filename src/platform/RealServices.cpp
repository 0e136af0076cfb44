/*
 * Creates the program's services, keeps them alive and hands them out as plain pointers. The sound
 * services and the media player work on one shared SdlAudio, and the tray uses the screen object.
 * Pointers from services() are good only while this RealServices lives.
 */
#include "RealServices.h"

#include "AppKeyState.h"
#include "Clock.h"
#include "FolderInstanceLock.h"
#include "QtMessageBox.h"
#include "Screen.h"
#include "SdlAudio.h"
#include "SdlMediaPlayer.h"
#include "SdlSoundServices.h"
#include "ShellTray.h"
#include "WindowPlacement.h"
#include "XInputKeyState.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace {

std::unique_ptr<KeyState> makeKeyState()
{
    // The XInput query is tried on X11 alone; if create gives nothing, the key events of the
    // program's own windows serve instead.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (std::unique_ptr<XInputKeyState> keys = XInputKeyState::create())
            return keys;
    }
    return std::make_unique<AppKeyState>();
}

} // namespace

// The application object must exist by now, as the program folder and the platform name come from
// it. Members are initialised in the order the class declares them, so m_programFolder, m_screen
// and m_audio must be declared before the members built from them.
RealServices::RealServices()
    : m_programFolder(QCoreApplication::applicationDirPath().toStdString())
    , m_clock(std::make_unique<SystemClock>())
    , m_screen(std::make_unique<QtScreen>())
    , m_placement(std::make_unique<QtWindowPlacement>())
    , m_tray(std::make_unique<ShellTray>(*m_screen))
    , m_instance(std::make_unique<FolderInstanceLock>(m_programFolder))
    , m_audio(std::make_unique<SdlAudio>())
    , m_sound(std::make_unique<SdlSoundServices>(*m_audio))
    , m_mediaPlayer(std::make_unique<SdlMediaPlayer>(*m_audio))
    , m_keys(makeKeyState())
    , m_messageBox(std::make_unique<QtMessageBox>())
{
}

RealServices::~RealServices()
{
    // Members go in reverse order; the players must be gone before the device closes.
    m_mediaPlayer.reset();
    m_sound.reset();
    m_audio.reset();
}

Services RealServices::services() const
{
    Services services;
    services.clock = m_clock.get();
    services.screen = m_screen.get();
    services.placement = m_placement.get();
    services.tray = m_tray.get();
    services.instance = m_instance.get();
    services.sound = m_sound.get();
    services.mediaPlayer = m_mediaPlayer.get();
    services.keys = m_keys.get();
    services.messageBox = m_messageBox.get();
    services.programFolder = m_programFolder;
    return services;
}
