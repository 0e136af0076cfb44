#pragma once

#include <QFont>

// The window's design fonts are the classic "MS Sans Serif" and "Courier New" at point sizes
// meant for 96 dots per inch. Every place and size on the window is in pixels of that screen,
// so the fonts are sized in pixels too; fontconfig maps the families to the installed metric
// stand-ins (Liberation).
inline QFont designFont(const char *family, double points, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setStyleHint(QString::fromLatin1(family).contains(QLatin1String("Courier"))
            ? QFont::TypeWriter
            : QFont::SansSerif);
    font.setPixelSize(static_cast<int>(points * 96.0 / 72.0 + 0.5));
    font.setBold(bold);
    return font;
}
