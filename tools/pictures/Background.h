#pragma once

#include <QImage>
#include <QString>

// The main window's background picture, 1097 x 1002 pixels: a clock tower at night. The window
// shows its top-left 1071 x 863 pixels; the rest only continues the scene.
QImage paintBackground(const QString &bellSvgPath);
