/*
 * Paints the clock face in layers, from the corner ornaments through the gilt bezel and enamel to
 * the minute track, numerals and centre. The radii below are nested around one shared centre, so
 * changing one ring means checking its neighbours. Ticks and numerals are drawn upright at 12
 * o'clock and turned into place, with the painter's state saved and restored around each. The text
 * needs a running QGuiApplication, as fonts do in Qt.
 */
#include "Dial.h"

#include "Palette.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// The centre of pixel (267, 259).
const QPointF centre(267.5, 259.5);
// The bezel nearly fills the face box: around y 259.5 a radius of 255 reaches from 4.5 to 514.5,
// in a box 517 high.
const qreal bezelOuter = 255;
const qreal bezelInner = 243;
const qreal trackOuter = 235;
const qreal trackInner = 212;
// Numerals are centred here in boxes 52 high, so they take radii 154 to 206, between the inner
// ring at 121 and the track's inner edge at 212.
const qreal numeralRadius = 180;
const qreal innerRing = 121;

// Tower dials traditionally write four as IIII, which balances the VIII opposite.
const char *const numerals[]
    = { "XII", "I", "II", "III", "IIII", "V", "VI", "VII", "VIII", "IX", "X", "XI" };

void paintSpandrels(QPainter &painter, const QSize &box)
{
    painter.fillRect(QRect(QPoint(0, 0), box), palette::bronzeDark);
    painter.setPen(QPen(palette::brassDeep, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(3.5, 3.5, box.width() - 7, box.height() - 7));

    // A gilt rosette with a scroll each side in every corner the round dial leaves free.
    const QPointF corners[] = { QPointF(30, 30), QPointF(box.width() - 30, 30),
        QPointF(30, box.height() - 30), QPointF(box.width() - 30, box.height() - 30) };
    for (const QPointF &corner : corners) {
        // Signs that point from the corner to the dial's centre, so one scroll outline serves all
        // four corners by mirroring. For the bottom right corner (499, 487) both are -1, and the
        // first scroll runs from (479, 487) to (421, 483).
        const QPointF inward(
            (centre.x() - corner.x()) > 0 ? 1 : -1, (centre.y() - corner.y()) > 0 ? 1 : -1);
        painter.setPen(QPen(palette::brass, 2));
        painter.setBrush(Qt::NoBrush);
        for (int petal = 0; petal < 8; ++petal) {
            painter.save();
            painter.translate(corner);
            painter.rotate(petal * 45);
            // Each petal reaches from 1 to 15 pixels from the corner point; the scrolls start at
            // 20, clear of the rosette.
            painter.drawEllipse(QPointF(0, -8), 3.5, 7);
            painter.restore();
        }
        painter.setBrush(palette::brassLight);
        painter.drawEllipse(corner, 3.5, 3.5);
        painter.setBrush(Qt::NoBrush);
        // Two separate strokes in one path, one along each side of the corner. They stop outside
        // the bezel: in the top left corner the first ends at (108, 34), about 276 pixels from the
        // centre against a bezel radius of 255.
        QPainterPath scroll;
        scroll.moveTo(corner + QPointF(inward.x() * 20, 0));
        scroll.cubicTo(corner + QPointF(inward.x() * 50, 0),
            corner + QPointF(inward.x() * 60, inward.y() * 12),
            corner + QPointF(inward.x() * 78, inward.y() * 4));
        scroll.moveTo(corner + QPointF(0, inward.y() * 20));
        scroll.cubicTo(corner + QPointF(0, inward.y() * 50),
            corner + QPointF(inward.x() * 12, inward.y() * 60),
            corner + QPointF(inward.x() * 4, inward.y() * 78));
        painter.drawPath(scroll);
    }
}

void paintBezelAndFace(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 130));
    painter.drawEllipse(centre + QPointF(2, 3), bezelOuter, bezelOuter);

    // Angles run counter-clockwise from 3 o'clock, so the bright stops fall at the upper left (135
    // degrees) and lower right (315). The first and last colours must match, or a seam would show
    // where the sweep closes.
    QConicalGradient gilt(centre, 135);
    gilt.setColorAt(0.0, palette::brassLight);
    gilt.setColorAt(0.25, palette::brassDeep);
    gilt.setColorAt(0.5, palette::brassLight);
    gilt.setColorAt(0.75, palette::brassDeep);
    gilt.setColorAt(1.0, palette::brassLight);
    painter.setBrush(gilt);
    painter.setPen(QPen(palette::ink, 1.5));
    // Painted as a full disc; the enamel disc drawn next covers all but a 12 pixel ring.
    painter.drawEllipse(centre, bezelOuter, bezelOuter);

    QRadialGradient enamel(centre, bezelInner);
    enamel.setColorAt(0, palette::enamel);
    enamel.setColorAt(0.85, palette::enamel.darker(103));
    enamel.setColorAt(1, palette::enamelEdge);
    painter.setBrush(enamel);
    painter.setPen(QPen(palette::brassDeep, 2));
    painter.drawEllipse(centre, bezelInner, bezelInner);
}

void paintChapterRing(QPainter &painter)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::ink, 2));
    painter.drawEllipse(centre, trackOuter, trackOuter);
    painter.setPen(QPen(palette::ink, 1.5));
    painter.drawEllipse(centre, trackInner, trackInner);
    painter.drawEllipse(centre, trackOuter - 11, trackOuter - 11);

    // Rotation is clockwise because y grows downwards, and (0, -radius) is 12 o'clock: minute 15
    // turns 90 degrees and lands at 3. Plain ticks fill the band from 235 to 224, while each fifth
    // one runs on to the inner circle at 212.
    for (int minute = 0; minute < 60; ++minute) {
        painter.save();
        painter.translate(centre);
        painter.rotate(minute * 6);
        if (minute % 5 == 0)
            painter.fillRect(QRectF(-2.5, -trackOuter, 5, trackOuter - trackInner), palette::ink);
        else
            painter.fillRect(QRectF(-1, -trackOuter, 2, 11), palette::ink);
        painter.restore();
    }
}

void paintNumerals(QPainter &painter)
{
    QFont font("Liberation Serif");
    // Sizes in pixels, not points, keep the lettering independent of the screen's resolution
    // setting.
    font.setPixelSize(46);
    font.setStretch(QFont::Condensed);
    painter.setFont(font);
    painter.setPen(palette::ink);
    for (int hour = 0; hour < 12; ++hour) {
        painter.save();
        painter.translate(centre);
        // The numeral turns with its position, so its foot faces the centre and VI stands upside
        // down at the bottom. The index is the hour with XII at 0; hour 4 turns 120 degrees and
        // draws IIII.
        painter.rotate(hour * 30);
        painter.drawText(
            QRectF(-60, -numeralRadius - 26, 120, 52), Qt::AlignCenter, numerals[hour]);
        painter.restore();
    }
}

void paintCentre(QPainter &painter)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::brassDeep, 1.5));
    painter.drawEllipse(centre, innerRing, innerRing);
    painter.drawEllipse(centre, innerRing - 5, innerRing - 5);

    QFont font("Liberation Serif");
    font.setPixelSize(17);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    painter.setFont(font);
    painter.setPen(palette::brassDeep);
    painter.drawText(QRectF(centre.x() - 100, centre.y() - 84, 200, 24), Qt::AlignCenter, "BELFRY");

    painter.setPen(QPen(palette::ink, 1));
    painter.setBrush(palette::brass);
    // The boss has a radius of 15, larger than the pivot discs of the hands (12.5 and 10), so a
    // brass rim stays visible around them.
    painter.drawEllipse(centre, 15, 15);
}

} // namespace

QImage paintDial()
{
    // Ornaments are laid out within this box, not the slightly larger image. The spare 2 columns
    // and 4 rows at the right and bottom keep the plain bronze fill.
    const QSize box(529, 517);
    QImage image(531, 521, QImage::Format_RGB32);
    image.fill(palette::bronzeDark);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintSpandrels(painter, box);
    paintBezelAndFace(painter);
    paintChapterRing(painter);
    paintNumerals(painter);
    paintCentre(painter);
    return image;
}
