#pragma once

#include "Twips.h"

#include <QWidget>

#include <initializer_list>

// Places a widget by a position and size in twips, the unit every window's layout is written in.
inline void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(
        twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// One row of a window's layout table: a control and its rectangle in twips.
struct TwipsPlacement
{
    QWidget *widget;
    int left;
    int top;
    int width;
    int height;
};

// Places every control of a layout table, so a window's geometry reads as one table.
inline void placeAllTwips(std::initializer_list<TwipsPlacement> layout)
{
    for (const TwipsPlacement &row : layout)
        placeTwips(row.widget, row.left, row.top, row.width, row.height);
}
