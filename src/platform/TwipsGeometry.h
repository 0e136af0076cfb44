#pragma once

#include "Twips.h"

#include <QWidget>

// Places a widget by a position and size written in twips, as the windows were designed.
inline void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(
        twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}
