#include "PictureBox.h"

#include <QImage>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent) : QFrame(parent)
{
    // The tool tip of the panel follows every movement over it, not only presses.
    setMouseTracking(true);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_image.width <= 0 || m_image.height <= 0)
        return;
    // The buffer already holds 0xFFRRGGBB pixels, the layout of Format_RGB32, so it is shown
    // without a copy.
    const QImage view(reinterpret_cast<const uchar *>(m_image.pixels.data()), m_image.width,
        m_image.height, m_image.width * 4, QImage::Format_RGB32);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.drawImage(contentsRect().topLeft(), view);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QFrame::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    QFrame::mouseMoveEvent(event);
    emit mouseMoved();
}
