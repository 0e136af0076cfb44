/*
 * Paints a night scene into one opaque image, from back to front: sky, two belfries, the central
 * tower, then the plate and frame that surround the controls. The helpers share the painter and
 * the pixel constants below, and each sets the pen and brush it needs, since both carry over from
 * the helper before. Later layers cover earlier ones, so the order of the calls is part of the
 * picture. Random details use fixed seeds, so repeated runs give the same stars and stones.
 */
#include "Background.h"

#include "Masonry.h"
#include "Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QSvgRenderer>

namespace {

// Places on the window in pixels; the controls sit over these spots.
const QRect faceBox(280, 280, 529, 517);
const QRect stripFrame(282, 0, 523, 144);
// The tower is 595 pixels wide with its middle at 547.5. The belfry centres 124 and 970 average
// 547, so a change to either edge needs matching centres.
const int towerLeft = 250;
const int towerRight = 845;
const int sceneWidth = 1097;
const int sceneHeight = 1002;

// The two flanking belfries stand mirrored about the clock's centre line.
const int belfryCentres[] = { 124, 970 };
const int belfryHalfWidth = 70;
const int belfryRoofFoot = 250;

void paintSky(QPainter &painter)
{
    // The gradient ends at the window's visible height; below y 863 the last colour simply
    // continues.
    QLinearGradient sky(0, 0, 0, 863);
    sky.setColorAt(0, palette::nightTop);
    sky.setColorAt(1, palette::nightLow);
    painter.fillRect(QRect(0, 0, sceneWidth, sceneHeight), sky);

    // The fixed seed makes the sky repeatable. Adding or removing a draw inside the loop shifts
    // the values of the stars that follow.
    QRandomGenerator random(1097);
    for (int i = 0; i < 260; ++i) {
        const QPointF star(random.bounded(sceneWidth), random.bounded(720));
        // The upper bound is exclusive, so light is at most 229 and the bluish light + 15 at most
        // 244, within the range QColor accepts.
        const int light = random.bounded(90, 230);
        const qreal size = random.bounded(10) == 0 ? 2.0 : 1.0;
        painter.fillRect(QRectF(star, QSizeF(size, size)), QColor(light, light, light + 15));
    }

    // A thin crescent moon: a pale disc with a disc of sky laid over most of it.
    const QPointF moon(198, 66);
    QRadialGradient glow(moon, 60);
    glow.setColorAt(0, QColor(200, 210, 230, 60));
    glow.setColorAt(1, QColor(200, 210, 230, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(moon, 60, 60);
    // The shadow disc is cut out of the path, not painted over it, so the sky and glow show
    // through the gap. Its centre lies about 10.3 pixels up and to the right; 10.3 + 19 exceeds
    // the moon's radius of 22, so the cut breaks through that edge and the lit sliver stays at the
    // lower left.
    QPainterPath crescent;
    crescent.addEllipse(moon, 22, 22);
    QPainterPath shadow;
    shadow.addEllipse(moon + QPointF(9, -5), 19, 19);
    painter.setBrush(QColor(0xe8, 0xe6, 0xd4));
    painter.drawPath(crescent.subtracted(shadow));
}

// Builds a closed pointed arch, clockwise from the left foot of the sill. With y growing
// downwards, apex must be less than springLine and springLine less than sill. The first control
// point sits straight above the spring line, so the curve leaves the upright side without a kink,
// while the slanted one near the apex makes the two halves meet in a point. For a spring line of
// 340 and an apex of 292, those control points lie at y 313.6 and 300.
QPainterPath lancetArch(qreal centre, qreal halfWidth, qreal springLine, qreal apex, qreal sill)
{
    QPainterPath arch;
    arch.moveTo(centre - halfWidth, sill);
    arch.lineTo(centre - halfWidth, springLine);
    arch.cubicTo(centre - halfWidth, springLine - (springLine - apex) * 0.55,
        centre - halfWidth * 0.4, apex + 8, centre, apex);
    arch.cubicTo(centre + halfWidth * 0.4, apex + 8, centre + halfWidth,
        springLine - (springLine - apex) * 0.55, centre + halfWidth, springLine);
    arch.lineTo(centre + halfWidth, sill);
    arch.closeSubpath();
    return arch;
}

void paintBelfry(QPainter &painter, int centre, QSvgRenderer &bell)
{
    QPainterPath shaft;
    shaft.addRect(centre - belfryHalfWidth, belfryRoofFoot, belfryHalfWidth * 2,
        sceneHeight - belfryRoofFoot);
    // Seeding with the centre gives the two belfries different stone shades, each repeatable.
    paintMasonry(painter, shaft, palette::stone.darker(112), 36, 18, centre);

    // The pyramid roof in slate, its far side in shadow, with a gilt ball finial.
    const QPointF apex(centre, 118);
    const QPointF footLeft(centre - belfryHalfWidth - 10, belfryRoofFoot);
    const QPointF footRight(centre + belfryHalfWidth + 10, belfryRoofFoot);
    const QPointF footMiddle(centre + 6, belfryRoofFoot);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::slate.lighter(125));
    painter.drawPolygon(QPolygonF({ apex, footLeft, footMiddle }));
    painter.setBrush(palette::slate);
    painter.drawPolygon(QPolygonF({ apex, footMiddle, footRight }));
    painter.setPen(QPen(palette::slate.darker(150), 1));
    // Slate lines run parallel to the eaves, each a fraction t of the way down both slopes. Row 3
    // gives t = 1/3, so y = 118 + 132 / 3 = 162. Row 9 would fall on the foot, where the stone
    // eaves band is painted instead.
    for (int row = 1; row < 9; ++row) {
        const qreal t = row / 9.0;
        const QPointF left = apex + (footLeft - apex) * t;
        const QPointF right = apex + (footRight - apex) * t;
        painter.drawLine(left, right);
    }
    painter.fillRect(
        QRectF(footLeft.x(), belfryRoofFoot, footRight.x() - footLeft.x(), 8), palette::stoneLight);
    painter.setPen(QPen(palette::brassDeep, 2));
    painter.drawLine(apex, apex - QPointF(0, 22));
    painter.setPen(QPen(palette::brassDeep, 1));
    painter.setBrush(palette::brass);
    // The ball spans y 87 to 97 and so covers the top of the rod, which ends at y 96.
    painter.drawEllipse(apex - QPointF(0, 26), 5, 5);

    // The louvred opening, lit from within, with the bell hung from its headstock.
    const QPainterPath opening = lancetArch(centre, 40, 340, 292, 520);
    QRadialGradient lamp(QPointF(centre, 420), 110);
    lamp.setColorAt(0, palette::lampGlow.darker(190));
    lamp.setColorAt(1, QColor(0x14, 0x0c, 0x05));
    // A pen is centred on its path, so this 9 pixel band reaches 4.5 pixels outside the opening.
    // The mortar line drawn next uses a half-width of 45 to trace that outer edge.
    painter.setPen(QPen(palette::stoneLight, 9));
    painter.setBrush(lamp);
    painter.drawPath(opening);
    painter.setPen(QPen(palette::mortar, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(lancetArch(centre, 45, 340, 286, 524));

    painter.fillRect(QRectF(centre - 40, 350, 80, 8), QColor(0x3b, 0x26, 0x14));
    painter.fillRect(QRectF(centre - 3, 358, 6, 8), QColor(0x2b, 0x1b, 0x0c));
    // The bell fills y 356 to 422, over the end of its hanger and clear of the first louvre at
    // 446. If the SVG failed to load, the missing bell doesn't matter here, as paintBackground
    // then discards the picture.
    bell.render(&painter, QRectF(centre - 33, 356, 66, 66));
    for (int louvre = 0; louvre < 4; ++louvre) {
        const qreal y = 446 + louvre * 18;
        painter.fillRect(QRectF(centre - 40, y, 80, 6), QColor(0x24, 0x1a, 0x10));
        painter.fillRect(QRectF(centre - 40, y, 80, 1), QColor(0x5a, 0x3e, 0x1e));
    }
    painter.fillRect(QRectF(centre - 52, 524, 104, 10), palette::stoneLight);
    painter.fillRect(QRectF(centre - 52, 534, 104, 3), palette::mortar);
}

void paintTower(QPainter &painter)
{
    QPainterPath body;
    body.addRect(towerLeft, 0, towerRight - towerLeft, sceneHeight);
    paintMasonry(painter, body, palette::stone, 60, 28, 547);

    // Corner quoins: long and short stones in turn down both edges of the tower.
    for (int y = 0, i = 0; y < sceneHeight; y += 28, ++i) {
        // The step of 28 matches the course height passed to paintMasonry, and both start at y 0.
        // Stones 27 high therefore leave the last row of each course, its mortar joint, visible.
        // Length alternates by i % 2 and tone by i % 3, so the pattern repeats after six stones.
        const int length = i % 2 ? 26 : 44;
        const QColor quoin = palette::stoneLight.darker(i % 3 == 0 ? 108 : 100);
        painter.fillRect(QRect(towerLeft, y, length, 27), quoin);
        painter.fillRect(QRect(towerRight - length, y, length, 27), quoin.darker(115));
    }

    // The clock face lights the stone around it a little.
    QRadialGradient light(QPointF(547, 538), 420);
    light.setColorAt(0, QColor(0xff, 0xc8, 0x70, 46));
    light.setColorAt(1, QColor(0xff, 0xc8, 0x70, 0));
    painter.fillRect(body.boundingRect(), light);

    // Moonlight falls from the left; the right side of the tower lies in shade.
    QLinearGradient shade(towerLeft, 0, towerRight, 0);
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 90));
    painter.fillRect(body.boundingRect(), shade);

    // String courses: projecting bands of stone that divide the face of the tower.
    for (int y : { 226, 833 }) {
        // Painted after the washes, so the bands keep an even brightness across the tower. The
        // upper band's shadow ends at y 226 + 16 = 242, just where the keystone of the face frame
        // begins.
        painter.fillRect(
            QRect(towerLeft - 8, y, towerRight - towerLeft + 16, 12), palette::stoneLight);
        painter.fillRect(QRect(towerLeft - 8, y, towerRight - towerLeft + 16, 2),
            palette::stoneLight.lighter(125));
        painter.fillRect(
            QRect(towerLeft - 8, y + 12, towerRight - towerLeft + 16, 4), QColor(0, 0, 0, 110));
    }
}

void paintStripPlate(QPainter &painter)
{
    // A bronze plate behind the black strip, so the strip reads as the tower's name board.
    const QRect plate = stripFrame.adjusted(-12, 0, 12, 12);
    painter.fillRect(plate.adjusted(3, 0, 3, 4), QColor(0, 0, 0, 120));
    painter.fillRect(plate, palette::bronzeDark);
    painter.setPen(QPen(palette::brass, 2));
    painter.setBrush(Qt::NoBrush);
    // The rim's top edge lies above the picture, at y -2, so the border shows on three sides and
    // the plate seems to run on past the window's top.
    painter.drawRect(QRectF(plate).adjusted(4, -2, -4, -4));
    painter.setPen(QPen(palette::brassDeep, 1));
    painter.setBrush(palette::brass);
    // QRect::right() and bottom() name the last pixel, one less than the true edge. Offsets of 7
    // on the left and 6 elsewhere thus put both rivets 7 pixels in: 277 from an edge at 270, and
    // 810 from one at 817.
    for (const QPointF rivet : { QPointF(plate.left() + 7, plate.bottom() - 6),
             QPointF(plate.right() - 6, plate.bottom() - 6) })
        painter.drawEllipse(rivet, 2.5, 2.5);
}

void paintFaceFrame(QPainter &painter)
{
    // A moulded stone surround with a gilt bead next to the dial.
    const QRect outer = faceBox.adjusted(-18, -18, 18, 18);
    painter.fillRect(outer.adjusted(5, 5, 5, 5), QColor(0, 0, 0, 120));
    QLinearGradient moulding(outer.topLeft(), outer.bottomRight());
    moulding.setColorAt(0, palette::stoneLight.lighter(112));
    moulding.setColorAt(1, palette::stone.darker(130));
    painter.fillRect(outer, moulding);
    painter.fillRect(faceBox.adjusted(-9, -9, 9, 9), palette::bronzeDark);
    painter.setPen(QPen(palette::brass, 2));
    painter.setBrush(Qt::NoBrush);
    // The bead covers 3 to 5 pixels outside the face box, so a dial filling the box leaves it in
    // view.
    painter.drawRect(QRectF(faceBox).adjusted(-4, -4, 4, 4));
    painter.setPen(QPen(palette::mortar, 1));
    painter.drawRect(QRectF(outer).adjusted(0.5, 0.5, -0.5, -0.5));

    // The keystone over the frame.
    const qreal middle = faceBox.center().x() + 0.5;
    // center() rounds to whole pixels, giving 544 here; the added half makes 544.5, the true
    // middle of a box from 280 to 809. The keystone's foot overlaps the frame by 2 pixels, so no
    // gap shows between them.
    const QPolygonF keystone(
        { QPointF(middle - 24, outer.top() - 20), QPointF(middle + 24, outer.top() - 20),
            QPointF(middle + 16, outer.top() + 2), QPointF(middle - 16, outer.top() + 2) });
    painter.setPen(QPen(palette::mortar, 1));
    painter.setBrush(palette::stoneLight.lighter(108));
    painter.drawPolygon(keystone);
}

} // namespace

QImage paintBackground(const QString &bellSvgPath)
{
    // The new image holds undefined pixels until paintSky fills the whole of it, so the sky has to
    // come first.
    QImage image(sceneWidth, sceneHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer bell(bellSvgPath);

    paintSky(painter);
    for (int centre : belfryCentres)
        paintBelfry(painter, centre, bell);
    paintTower(painter);
    paintStripPlate(painter);
    paintFaceFrame(painter);
    painter.end();
    // An unreadable bell SVG yields a null image instead of a scene without bells, so callers can
    // test isNull(). The painter is ended first because this return copies the image.
    return bell.isValid() ? image : QImage();
}
