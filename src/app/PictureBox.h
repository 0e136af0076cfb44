#pragma once

#include "PixelBuffer.h"

#include <QFrame>

// A picture box with pixel scale and a persistent image: the pixel work draws into image(),
// and the box shows it, from the top-left of its inner area, whenever it repaints.
class PictureBox : public QFrame
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    PixelBuffer &image() { return m_image; }
    const PixelBuffer &image() const { return m_image; }

signals:
    void doubleClicked();
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    PixelBuffer m_image;
};
