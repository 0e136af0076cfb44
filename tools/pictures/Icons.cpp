/*
 * Paints the application's bell icon from an SVG and the small dialog pictures from fixed
 * coordinates. Each function starts from its own cleared image and layers shapes on it, later ones
 * hiding parts of earlier ones, so the drawing order matters. The functions share no state and can
 * be called in any order.
 */
#include "Icons.h"

#include "Palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QtMath>

namespace {

// A new QImage has undefined contents, so the fill is required, not just tidy. The premultiplied
// format is the one QPainter blends into efficiently.
QImage transparentImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QImage paintTrayIcon(const QString &bellSvgPath)
{
    QSvgRenderer bell(bellSvgPath);
    // A bell that can't be loaded gives a null image, which the caller must check for.
    if (!bell.isValid())
        return QImage();
    QImage image = transparentImage(64);
    QPainter painter(&image);
    bell.render(&painter, QRectF(0, 0, 64, 64));
    return image;
}

QImage paintSettingsSmall()
{
    // A brass cog: at this size an outline would swallow the teeth, so the cog is two shades.
    QImage image = transparentImage(16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(8, 8);
    QPainterPath cog;
    // Teeth and body overlap, and the default odd-even rule would turn each overlap into a hole.
    // Winding fill keeps them solid, and simplified() later merges them into one outline before
    // the hole is cut.
    cog.setFillRule(Qt::WindingFill);
    for (int tooth = 0; tooth < 8; ++tooth) {
        QPainterPath toothPath;
        // A tooth covers radii 4 to 7.6: it sinks 1.5 pixels into the body of radius 5.5 and
        // stands out 2.1. Its corners reach about 7.8, just inside the 8 available.
        toothPath.addRect(QRectF(-1.7, -7.6, 3.4, 3.6));
        // Qt applies the rotation to the points first, then the translation. In the opposite order
        // the teeth would swing around the image's corner instead of the cog's centre.
        cog.addPath(
            QTransform().translate(centre.x(), centre.y()).rotate(tooth * 45).map(toothPath));
    }
    cog.addEllipse(centre, 5.5, 5.5);
    QPainterPath hole;
    hole.addEllipse(centre, 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::brassDeep);
    painter.drawPath(cog.simplified().subtracted(hole));
    QPainterPath face;
    face.addEllipse(centre, 3.9, 3.9);
    painter.setBrush(palette::brassLight);
    painter.drawPath(face.subtracted(hole));
    return image;
}

QImage paintMidiPreview()
{
    // A green play button with a quaver on it.
    QImage image = transparentImage(16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x14, 0x4d, 0x1e), 1));
    painter.setBrush(QColor(0x3c, 0xb0, 0x4a));
    // The half pixel inset leaves room for the outline, which then reaches exactly to the
    // picture's edges.
    painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(6.3, 11), 2.6, 2);
    // The stem's right edge at x 9 meets the flag, and its foot overlaps the note head, so the
    // three white shapes read as one.
    painter.fillRect(QRectF(7.6, 3.2, 1.4, 8), Qt::white);
    painter.drawPolygon(
        QPolygonF({ QPointF(9, 3.2), QPointF(12, 5.6), QPointF(12, 7.4), QPointF(9, 5.2) }));
    return image;
}

QImage paintAlarmTime()
{
    // An alarm clock: two bells on top, a round face showing ten past ten, two feet.
    QImage image = transparentImage(32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(16, 17.5);

    painter.setPen(QPen(palette::ink, 1.2));
    painter.setBrush(palette::brass);
    // Qt counts chord angles in sixteenths of a degree, counter-clockwise from 3 o'clock. Starting
    // at 40 degrees leaves the upper left half of the circle; the other bell starts at -40 and
    // keeps the upper right half, its mirror image about x 16.
    painter.drawChord(QRectF(1.5, 2, 11, 11), 40 * 16, 180 * 16);
    painter.drawChord(QRectF(19.5, 2, 11, 11), -40 * 16, 180 * 16);
    painter.setPen(QPen(palette::ink, 2.2, Qt::SolidLine, Qt::RoundCap));
    // The feet start about 11 pixels from the centre, inside the body's radius of 12, so the body
    // painted next hides their upper ends.
    painter.drawLine(QPointF(9, 26), QPointF(6, 30));
    painter.drawLine(QPointF(23, 26), QPointF(26, 30));

    painter.setPen(QPen(palette::ink, 1.2));
    painter.setBrush(QColor(0xc0, 0x30, 0x28));
    painter.drawEllipse(centre, 12, 12);
    painter.setBrush(palette::enamel);
    painter.drawEllipse(centre, 9.3, 9.3);
    painter.setPen(QPen(palette::ink, 1));
    for (int hour = 0; hour < 12; hour += 3) {
        const qreal angle = qDegreesToRadians(hour * 30.0);
        // Unit vector for a clockwise angle from 12, with the cosine negated because y grows
        // downwards. Hour 3 gives (1, 0), a mark from x 23 to 24.8.
        const QPointF along(qSin(angle), -qCos(angle));
        painter.drawLine(centre + along * 7, centre + along * 8.8);
    }
    painter.setPen(QPen(palette::ink, 1.8, Qt::SolidLine, Qt::RoundCap));
    // The hour hand is the thicker and shorter one, about 4.9 pixels long against 7.1 for the
    // minute hand.
    painter.drawLine(centre, centre + QPointF(-4.2, -2.6));
    painter.setPen(QPen(palette::ink, 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, centre + QPointF(5.4, -4.6));
    return image;
}

QImage paintAlarmMessage()
{
    // A written note with its corner turned down.
    QImage image = transparentImage(32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPolygonF sheet({ QPointF(5.5, 3.5), QPointF(21.5, 3.5), QPointF(27.5, 9.5),
        QPointF(27.5, 28.5), QPointF(5.5, 28.5) });
    painter.setPen(QPen(palette::ink, 1.2));
    painter.setBrush(palette::enamel);
    painter.drawPolygon(sheet);
    painter.setBrush(palette::enamelEdge.darker(110));
    // The flap shares its long side with the sheet's cut corner, from (21.5, 3.5) to (27.5, 9.5),
    // so both must move together.
    painter.drawPolygon(QPolygonF({ QPointF(21.5, 3.5), QPointF(21.5, 9.5), QPointF(27.5, 9.5) }));
    painter.setPen(QPen(QColor(0x2a, 0x3f, 0x8c), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int line = 0; line < 5; ++line) {
        const qreal y = 9.5 + line * 4;
        // The first line stops at 18.5 to stay clear of the flap, which begins at 21.5; the last,
        // at y 25.5, ends early like the close of a paragraph.
        const qreal end = line == 0 ? 18.5 : line == 4 ? 17.5 : 24;
        painter.drawLine(QPointF(9, y), QPointF(end, y));
    }
    return image;
}
