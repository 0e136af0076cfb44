#include "Resources.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

namespace {

// The tray icon drawn in code, for a build without the pictures: a dial with two hands.
QIcon drawnTrayIcon()
{
    constexpr int sizePixels = 32;
    QPixmap pixmap(sizePixels, sizePixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x80, 0, 0), 3));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(2.5, 2.5, 27, 27));
    painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(16, 16), QPointF(16, 7));
    painter.drawLine(QPointF(16, 16), QPointF(22, 19));
    return QIcon(pixmap);
}

} // namespace

std::vector<uint8_t> loadResource(int name, const std::string &type)
{
    if (type != "SOUND")
        return {};
    QFile file(QStringLiteral(":/SOUND/") + QString::number(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

QImage loadPicture(const std::string &name)
{
    // A null image when the picture is missing: the reader reads nothing from a missing file.
    // The pictures are all PNG, which Qt reads itself: a reader left to find the format would
    // first load every image plugin there is to ask each whether it reads PNG, and the plugins
    // and their libraries would stay for the whole run.
    QImageReader reader(
        QStringLiteral(":/pictures/") + QString::fromStdString(name) + QStringLiteral(".png"),
        "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon trayIconPicture()
{
    const QImage picture = loadPicture("trayicon");
    if (!picture.isNull())
        return QIcon(QPixmap::fromImage(picture));
    return drawnTrayIcon();
}
