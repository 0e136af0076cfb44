#pragma once

#include <QIcon>
#include <QImage>
#include <QWidget>

#include <cstdint>

struct TrayXEvent;

// The tray icon as our own small window docked in an XEmbed system tray. Unlike a StatusNotifier
// icon it sees every pointer event, so it can report mere movement as the shell does.
//
// The window is never mapped by us: the tray reparents it and maps it, and only then does the
// widget count as shown, paint and report the pointer. It has no background of its own; the
// tray's shows around the picture.
class XEmbedTrayIcon : public QWidget
{
    Q_OBJECT
public:
    XEmbedTrayIcon(const QIcon &icon, const QString &tip);

    // Asks the tray that owns the selection to take the icon in. The icon shows once the tray
    // has mapped it.
    bool dock(unsigned long trayOwner);

    // The X events of the icon's own window, as the tray service receives them.
    void handleWindowEvent(const TrayXEvent &event);

    // Whether the tray has taken the icon in and mapped it.
    bool isEmbedded() const { return m_embedded; }
    unsigned long trayOwner() const { return m_trayOwner; }

signals:
    // One mouse message number (WM_MOUSEMOVE ... WM_MBUTTONDBLCLK) per pointer event.
    void mouseMessage(uint32_t messageNumber);
    // The icon is out of its tray for good: the tray went away.
    void lost();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void report(uint32_t messageNumber);
    void takeBackground(int width, int height);

    QIcon m_icon;
    unsigned long m_trayOwner = 0;
    bool m_translucent = false;
    bool m_inTray = false;
    bool m_embedded = false;
    bool m_lost = false;
    QImage m_background;
};
