/*
 * Reports the primary screen's size in twips, asking Qt afresh at each call and scaling both axes
 * by one constant.
 */
#include "Screen.h"

#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QSize primaryScreenPixels()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no screen, the default QSize is -1 by -1, so both twips sizes become -kTwipsPerPixel,
    // not 0.
    return screen ? screen->size() : QSize();
}

} // namespace

int QtScreen::widthTwips() const
{
    return primaryScreenPixels().width() * kTwipsPerPixel;
}

int QtScreen::heightTwips() const
{
    return primaryScreenPixels().height() * kTwipsPerPixel;
}

int QtScreen::twipsPerPixelX() const
{
    return kTwipsPerPixel;
}

int QtScreen::twipsPerPixelY() const
{
    return kTwipsPerPixel;
}
