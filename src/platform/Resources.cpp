#include "Resources.h"

#include <QFile>
#include <QIcon>
#include <QImage>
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
    // A null image when the picture is missing: QImage loads nothing from a missing file.
    return QImage(
        QStringLiteral(":/pictures/") + QString::fromStdString(name) + QStringLiteral(".png"));
}

QIcon trayIconPicture()
{
    const QString path = QStringLiteral(":/pictures/trayicon.png");
    if (QFile::exists(path)) {
        const QIcon icon(path);
        if (!icon.isNull())
            return icon;
    }
    return drawnTrayIcon();
}
