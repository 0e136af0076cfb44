#include "Hands.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor handBlack(0x17, 0x14, 0x10);
const QColor handBronze(0x7a, 0x5c, 0x22);

// Mirrors a right-hand outline about the hand's centre line into one closed shape. Without
// antialiasing an edge that runs through pixel centres fills on one side only, so the
// half-widths put every upright edge on a pixel boundary: whole numbers about the centre of an
// even width, halves about the centre of an odd one.
QPolygonF mirrored(qreal centreX, const QList<QPointF> &rightSide)
{
    QPolygonF shape;
    for (const QPointF &point : rightSide)
        shape << QPointF(centreX + point.x(), point.y());
    for (auto point = rightSide.crbegin(); point != rightSide.crend(); ++point)
        shape << QPointF(centreX - point->x(), point->y());
    return shape;
}

QImage blankHand(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Whatever is drawn, nothing pale but pure white may remain: white is the only colour the
// dial leaves out.
void snapPaleToWhite(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qRed(line[x]) > 0xE0 && qGreen(line[x]) > 0xE0 && qBlue(line[x]) > 0xE0)
                line[x] = qRgb(0xFF, 0xFF, 0xFF);
        }
    }
}

} // namespace

QImage paintHourHand()
{
    QImage image = blankHand(55, 234);
    const qreal centreX = image.width() / 2.0;
    const qreal pivotY = 117.5;
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);

    // A spade head on a straight shaft, with a short tail below the pivot.
    painter.setBrush(handBlack);
    painter.drawPolygon(mirrored(centreX,
        { { 0, 3 }, { 6, 14 }, { 14, 34 }, { 13, 46 }, { 8, 58 }, { 4.5, 64 }, { 4.5, 150 },
            { 0, 150 } }));
    painter.drawEllipse(QPointF(centreX, pivotY), 12.5, 12.5);
    painter.drawEllipse(QPointF(centreX, 150), 8.5, 8.5);

    painter.setBrush(handBronze);
    painter.drawPolygon(mirrored(
        centreX, { { 0, 13 }, { 3.5, 19 }, { 8.5, 34 }, { 8, 43 }, { 4.5, 52 }, { 0, 52 } }));
    painter.drawEllipse(QPointF(centreX, pivotY), 4.5, 4.5);
    painter.end();
    snapPaleToWhite(image);
    return image;
}

QImage paintMinuteHand()
{
    QImage image = blankHand(36, 463);
    const qreal centreX = image.width() / 2.0;
    const qreal pivotY = 232.5;
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);

    // A long tapering blade with a small leaf near the tip and a round counterweight.
    painter.setBrush(handBlack);
    painter.drawPolygon(mirrored(
        centreX, { { 0, 2 }, { 2, 12 }, { 7, 34 }, { 6, 48 }, { 3, 58 }, { 3, 288 }, { 0, 288 } }));
    painter.drawEllipse(QPointF(centreX, pivotY), 10, 10);
    painter.drawEllipse(QPointF(centreX, 292), 9, 9);

    painter.setBrush(handBronze);
    painter.drawPolygon(mirrored(centreX, { { 0, 18 }, { 3, 33 }, { 2, 44 }, { 0, 44 } }));
    painter.drawEllipse(QPointF(centreX, pivotY), 4, 4);
    painter.drawEllipse(QPointF(centreX, 292), 4, 4);
    painter.end();
    snapPaleToWhite(image);
    return image;
}
