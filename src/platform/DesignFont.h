#pragma once

#include <QFont>
#include <QStringList>

// The windows are designed in "MS Sans Serif" and "Courier New" at point sizes for a screen of
// 96 dots per inch, and every place and size on them is in pixels of that screen, so the fonts
// are sized in pixels too. Linux desktops seldom have those faces, and fontconfig would put a
// wider one in their place, so the metric-compatible Liberation faces stand in. Liberation Sans
// runs wider than "MS Sans Serif" at the same height: at ten elevenths of it the captions that
// were laid out for the design face keep within their boxes ("Play midi music when alarm goes
// off" in its 191 pixels, the run of blanks under a combo box).
inline QFont designFont(const char *family, double points, bool bold)
{
    const QString name = QString::fromLatin1(family);
    const bool fixedPitch = name.contains(QLatin1String("Courier"));
    const double pixels = points * 96.0 / 72.0 * (fixedPitch ? 1.0 : 10.0 / 11.0);
    QFont font;
    font.setFamilies(
        { fixedPitch ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans"),
            name });
    font.setStyleHint(fixedPitch ? QFont::TypeWriter : QFont::SansSerif);
    font.setPixelSize(static_cast<int>(pixels + 0.5));
    font.setBold(bold);
    return font;
}
