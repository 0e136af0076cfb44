/*
 * Draws both alarm dialogs from sample values into PNG files, with no user at the screen. The exit
 * code is 0 only when both were saved.
 */
#include "Set_Alarm_MSG.h"
#include "Set_Alarm_Time.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>

namespace {

// Swallows message boxes, which would otherwise wait for a click nobody makes.
class SilentMessageBox : public MessageBoxService
{
public:
    void showCritical(const std::string &, const std::string &) override { }
};

} // namespace

// Writes Set_Alarm_Time.png and Set_Alarm_MSG.png into the folder given, with a few values in.
int main(int argc, char **argv)
{
    // Must come before QApplication is made, which picks the platform then; a value already set
    // wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    AlarmEntry entry;
    entry.DateDay = "04";
    entry.DateMth = "07";
    entry.DateYr = "31";
    entry.AlarmMessage = "Take the bread out of the oven before it burns, and then feed the cat.";
    AlarmStrings strings { "19:30:00", "07-04-2031" };
    GeneralOptions options;
    options.TimeFormat12 = true;
    options.TimeFormat24 = false;
    SilentMessageBox messageBox;

    Set_Alarm_Time timeDialog(entry, strings, options, messageBox, [] {});
    timeDialog.Form_Activate();
    Set_Alarm_MSG messageDialog(entry, [] {});
    // grab renders a widget without its having to be shown. If the first save fails, the second
    // picture is not attempted.
    const bool saved = timeDialog.grab().save(folder + "/Set_Alarm_Time.png")
        && messageDialog.grab().save(folder + "/Set_Alarm_MSG.png");
    std::printf("%s\n", saved ? "written" : "not written");
    return saved ? 0 : 1;
}
