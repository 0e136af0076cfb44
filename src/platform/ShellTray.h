#pragma once

#include "TrayService.h"

#include <QObject>

#include <memory>

class QSystemTrayIcon;
class Screen;
class XEmbedTrayIcon;

// The tray icon service. On an X11 desktop with an XEmbed tray the icon is our own docked
// window, which sees every pointer event; elsewhere it is a QSystemTrayIcon, whose clicks stand
// for the button messages. Each message reaches the record's window as its mouse-move event,
// the number times the twips per pixel in x.
class ShellTray : public TrayService
{
public:
    explicit ShellTray(const Screen &screen);
    ~ShellTray() override;

    bool Shell_NotifyIconA(uint32_t message, const NOTIFYICONDATA &data) override;

    bool isIconAdded() const;
    // Whether the icon went to an XEmbed tray (true) or a StatusNotifier one.
    bool isDocked() const;

private:
    bool addIcon(const NOTIFYICONDATA &data);
    bool deleteIcon();
    void queueDelivery(uint32_t hWnd, uint32_t messageNumber);

    const Screen &m_screen;
    // Deliveries wait for the event loop, so the receiver's popup menu runs its nested loop
    // after the icon's own event handler has returned, and none arrives once this is gone.
    QObject m_deliveryContext;
    std::unique_ptr<XEmbedTrayIcon> m_dockedIcon;
    std::unique_ptr<QSystemTrayIcon> m_statusIcon;
};
