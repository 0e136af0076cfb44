#include "LCD_GUI.h"
#include "RealServices.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    // The program lives in the tray: hiding or closing its windows never ends it; only the
    // unload of the main window does.
    QApplication::setQuitOnLastWindowClosed(false);

    RealServices realServices;
    LCD_GUI window(realServices.services());
    if (!window.Form_Load())
        return 0;
    return QApplication::exec();
}
