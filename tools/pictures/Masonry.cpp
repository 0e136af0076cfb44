#include "Masonry.h"

#include "Palette.h"

#include <QPainter>
#include <QRandomGenerator>

void paintMasonry(QPainter &painter, const QPainterPath &area, const QColor &base, int blockWidth,
    int courseHeight, unsigned seed)
{
    QRandomGenerator random(seed);
    const QRectF bounds = area.boundingRect();
    painter.save();
    painter.setClipPath(area, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);

    int course = 0;
    for (qreal y = bounds.top(); y < bounds.bottom(); y += courseHeight, ++course) {
        // Every other course starts half a block in, as a mason lays a running bond.
        const qreal start = bounds.left() - (course % 2 ? blockWidth / 2.0 : 0.0);
        for (qreal x = start; x < bounds.right(); x += blockWidth) {
            const int shade = random.bounded(-9, 10);
            const QColor face = base.lighter(100 + shade * 2);
            painter.fillRect(QRectF(x, y, blockWidth, courseHeight), face);
            // A lit upper edge and a shadowed lower edge give each block a little depth.
            painter.fillRect(QRectF(x + 1, y + 1, blockWidth - 2, 1), face.lighter(118));
            painter.fillRect(
                QRectF(x + 1, y + courseHeight - 2, blockWidth - 2, 1), face.darker(125));
            painter.fillRect(QRectF(x, y, 1, courseHeight), palette::mortar);
        }
        painter.fillRect(
            QRectF(bounds.left(), y + courseHeight - 1, bounds.width(), 1), palette::mortar);
    }
    painter.restore();
}
