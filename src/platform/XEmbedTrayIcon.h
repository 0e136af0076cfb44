#pragma once

#include <QIcon>
#include <QWidget>

#include <cstdint>

// The tray icon as our own small window docked in an XEmbed system tray. Unlike a StatusNotifier
// icon it sees every pointer event, so it can report mere movement as the shell does.
class XEmbedTrayIcon : public QWidget
{
    Q_OBJECT
public:
    XEmbedTrayIcon(const QIcon &icon, const QString &tip);

    // Asks the tray that owns the selection to take the icon in, and shows it there.
    bool dock(unsigned long trayOwner);

signals:
    // One mouse message number (WM_MOUSEMOVE ... WM_MBUTTONDBLCLK) per pointer event.
    void mouseMessage(uint32_t messageNumber);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QIcon m_icon;
};
