#pragma once

#include <cstdint>

class QWidget;
class QIcon;

// Receives the mouse-move event of a window: the tray icon service delivers its messages here,
// the message number standing in x (in twips).
class MouseMoveReceiver
{
public:
    virtual ~MouseMoveReceiver() = default;
    virtual void Form_MouseMove(int16_t button, int16_t shift, float x, float y) = 0;
};

// 32-bit handles for windows and icons, as the tray record and the placement call carry them.
// Handles start at 1; 0 is no window. A window unregisters itself when it goes.
uint32_t registerWindowHandle(QWidget *window, MouseMoveReceiver *receiver);
void unregisterWindowHandle(uint32_t handle);
QWidget *windowForHandle(uint32_t handle);
MouseMoveReceiver *receiverForHandle(uint32_t handle);

uint32_t registerIconHandle(const QIcon &icon);
QIcon iconForHandle(uint32_t handle);
