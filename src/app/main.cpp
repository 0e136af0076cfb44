#include "LCD_GUI.h"
#include "RealServices.h"
#include "TerminationSignals.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    // The program lives in the tray: hiding or closing its windows never ends it; only the
    // unload of the main window does.
    QApplication::setQuitOnLastWindowClosed(false);

    RealServices realServices;
    LCD_GUI window(realServices.services());
    // A logout, `kill` or Ctrl+C unloads the main window as "Exit..." does, so the icon goes
    // from the tray, the windows are unloaded and the lock is let go; a signal that comes during
    // start-up is handled once the event loop runs.
    TerminationSignals terminationSignals([&window](int) { window.Form_Unload(); });
    if (!window.Form_Load())
        return 0;
    return QApplication::exec();
}
