// Draws every picture of the program into PNG files.
// Usage: belfry_pictures_maker OUTPUT_DIR SOURCE_DIR
// SOURCE_DIR holds the SVG drawings that some pictures are made from.

#include "Background.h"
#include "Dial.h"
#include "Hands.h"
#include "Icons.h"
#include "StartPanel.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <functional>
#include <iostream>

namespace {

// Ties an output file name, without its extension, to the size the result must have and the
// function that draws it. The size is only compared with the finished image, not passed to the
// painter, so a new size has to be set in both places.
struct Picture
{
    const char *name;
    QSize size;
    std::function<QImage()> paint;
};

} // namespace

int main(int argc, char **argv)
{
    // Text needs a font database, which needs a platform; the offscreen one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Built after the platform is set and before any painter runs, because Qt reads that variable
    // while it constructs the application.
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::cerr << "usage: belfry_pictures_maker OUTPUT_DIR SOURCE_DIR\n";
        return 2;
    }
    const QDir output(arguments.at(1));
    // The painter lambdas below capture this string by reference, so it must outlive the table.
    const QString bellSvg = QDir(arguments.at(2)).filePath("bell.svg");

    const Picture pictures[] = {
        { "background", { 1097, 1002 }, [&] { return paintBackground(bellSvg); } },
        { "dial", { 531, 521 }, paintDial },
        { "hourhand", { 55, 234 }, paintHourHand },
        { "minutehand", { 36, 463 }, paintMinuteHand },
        { "startpanel", { 232, 116 }, paintStartPanel },
        { "trayicon", { 64, 64 }, [&] { return paintTrayIcon(bellSvg); } },
        { "settings_small", { 16, 16 }, paintSettingsSmall },
        { "midiprev", { 16, 16 }, paintMidiPreview },
        { "alarm_time", { 32, 32 }, paintAlarmTime },
        { "alarm_msg", { 32, 32 }, paintAlarmMessage },
    };

    if (!output.mkpath(".")) {
        std::cerr << qPrintable(output.path()) << ": cannot be made\n";
        return 1;
    }
    // The first failure ends the run, and pictures saved before it stay on disk.
    for (const Picture &picture : pictures) {
        const QImage image = picture.paint();
        const QString path = output.filePath(QString(picture.name) + ".png");
        // Tested before the size, since a null QImage is 0 x 0 and would otherwise be reported as
        // the wrong size.
        if (image.isNull()) {
            std::cerr << picture.name << ": its source drawing could not be read\n";
            return 1;
        }
        if (image.size() != picture.size) {
            std::cerr << picture.name << ": drawn at the wrong size\n";
            return 1;
        }
        if (!image.save(path, "PNG")) {
            std::cerr << qPrintable(path) << ": cannot be written\n";
            return 1;
        }
    }
    return 0;
}
