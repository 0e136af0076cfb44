#include "StartPanel.h"

#include "Palette.h"

#include <QPainter>

QImage paintStartPanel()
{
    QImage image(232, 116, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // The panel's box is 229 x 113 pixels: the picture's last three columns and rows are not
    // shown, so the border keeps inside the box.
    painter.setPen(QPen(palette::brass, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(1.5, 1.5, 226, 110), 6, 6);
    painter.setPen(QPen(palette::brassDeep, 1));
    painter.drawRoundedRect(QRectF(5.5, 5.5, 218, 102), 4, 4);

    QFont title("Liberation Sans");
    title.setPixelSize(15);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(palette::brassLight);
    painter.drawText(QRectF(14, 12, 170, 20), Qt::AlignLeft | Qt::AlignVCenter, "Loading hands...");

    // The countdown stands to the right of this line.
    QFont small("Liberation Sans");
    small.setPixelSize(11);
    painter.setFont(small);
    painter.setPen(palette::enamelEdge);
    painter.drawText(QRectF(14, 36, 172, 16), Qt::AlignRight | Qt::AlignVCenter, "seconds to go");
    painter.setPen(QPen(palette::brass, 1.5));
    painter.drawLine(QPointF(14, 58), QPointF(128, 58));

    painter.setPen(palette::enamelEdge);
    painter.drawText(QRectF(14, 64, 116, 42), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        "The hands appear at second 24.");
    return image;
}
