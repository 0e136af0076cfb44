#pragma once

#include <QColor>
#include <QPainterPath>

class QPainter;

// Ashlar stonework: courses of blocks, each a little lighter or darker than its neighbours,
// with the joints staggered from course to course. The same seed lays the same wall.
void paintMasonry(QPainter &painter, const QPainterPath &area, const QColor &base, int blockWidth,
    int courseHeight, unsigned seed);
