#pragma once

#include <QImage>
#include <QString>

// The tray icon (also the window's icon): the tower bell, 64 x 64, readable down to 22 pixels.
QImage paintTrayIcon(const QString &bellSvgPath);

// The small pictures of the dialogs, on a transparent ground.
QImage paintSettingsSmall(); // 16 x 16, the general settings dialog
QImage paintMidiPreview(); // 16 x 16, the MIDI preview button
QImage paintAlarmTime(); // 32 x 32, the alarm time dialog
QImage paintAlarmMessage(); // 32 x 32, the alarm message dialog
