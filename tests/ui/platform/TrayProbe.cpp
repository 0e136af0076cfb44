// Puts the real tray icon up and prints each message number that reaches the window, for
// checking the tray by hand: run it under Xvfb with trayer and drive it with xdotool. A right
// button release opens a small popup menu, as the program's does.

#include "Resources.h"
#include "Screen.h"
#include "ShellTray.h"
#include "WindowHandles.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

class ProbeReceiver : public MouseMoveReceiver
{
public:
    void Form_MouseMove(int16_t, int16_t, float x, float) override
    {
        const long message = std::lround(x / 15.0f);
        std::printf("message %ld\n", message);
        std::fflush(stdout);
        if (message == 517) {
            QMenu menu;
            menu.addAction(QStringLiteral("Probe item"));
            menu.exec(QCursor::pos());
            std::printf("menu closed\n");
            std::fflush(stdout);
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    QtScreen screen;
    ShellTray tray(screen);
    ProbeReceiver receiver;
    QWidget window;

    NOTIFYICONDATA record;
    record.hWnd = registerWindowHandle(&window, &receiver);
    record.uID = 1;
    record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    record.uCallbackMessage = WM_MOUSEMOVE;
    record.hIcon = registerIconHandle(trayIconPicture());
    record.szTip.fill(' ');
    const char tip[] = "Right Click For Popup";
    std::memcpy(record.szTip.data(), tip, sizeof(tip));

    const bool added = tray.Shell_NotifyIconA(NIM_ADD, record);
    std::printf("added %d docked %d\n", added, tray.isDocked());
    std::fflush(stdout);
    if (argc > 1)
        QTimer::singleShot(std::atoi(argv[1]), &application, &QApplication::quit);
    const int result = application.exec();
    tray.Shell_NotifyIconA(NIM_DELETE, record);
    return result;
}
