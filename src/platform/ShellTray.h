#pragma once

#include "TrayService.h"

#include <QIcon>
#include <QObject>
#include <QString>

#include <memory>

class QSystemTrayIcon;
class Screen;
class X11TrayEventFilter;
class XEmbedTrayIcon;
struct TrayXEvent;

// The tray icon service. On an X11 desktop the icon is our own window docked in the XEmbed
// tray, which sees every pointer event; a QSystemTrayIcon, whose clicks stand for the button
// messages, serves only where there is no XEmbed tray and a StatusNotifier host is found, or
// where the desktop is no X11 one. Each message reaches the record's window as its mouse-move
// event, the number times the twips per pixel in x.
//
// Once added, the icon is kept for the whole run as the shell keeps it: with no XEmbed tray at
// the start it docks as soon as one appears, and docks again whenever the tray is restarted.
class ShellTray : public TrayService
{
public:
    explicit ShellTray(const Screen &screen);
    ~ShellTray() override;

    bool Shell_NotifyIconA(uint32_t message, const NOTIFYICONDATA &data) override;

    bool isIconAdded() const { return m_added; }
    // Whether the icon went to an XEmbed tray (asked to dock there) or a StatusNotifier one.
    bool isDocked() const;
    // The fallback icon, while it is the one in use.
    QSystemTrayIcon *statusIcon() const { return m_statusIcon.get(); }

private:
    bool addIcon(const NOTIFYICONDATA &data);
    bool deleteIcon();
    bool dockInXEmbedTray();
    void useStatusIcon();
    void dropDockedIcon();
    void trayGone();
    void handleXEvent(const TrayXEvent &event);
    void queueDelivery(uint32_t messageNumber);

    const Screen &m_screen;
    // Deliveries wait for the event loop, so the receiver's popup menu runs its nested loop
    // after the icon's own event handler has returned, and none arrives once this is gone.
    QObject m_deliveryContext;
    std::unique_ptr<X11TrayEventFilter> m_xEvents;

    bool m_added = false;
    QIcon m_icon;
    QString m_tip;
    bool m_delivers = false;
    uint32_t m_hWnd = 0;

    std::unique_ptr<XEmbedTrayIcon> m_dockedIcon;
    std::unique_ptr<QSystemTrayIcon> m_statusIcon;
};
