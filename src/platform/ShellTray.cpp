#include "ShellTray.h"

#include "Screen.h"
#include "TrayEventMapping.h"
#include "WindowHandles.h"
#include "X11Tray.h"
#include "X11TrayEventFilter.h"
#include "XEmbedTrayIcon.h"

#include <QGuiApplication>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

namespace {

Display *x11Display()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

TrayActivation activationOf(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Context:
        return TrayActivation::Context;
    case QSystemTrayIcon::DoubleClick:
        return TrayActivation::DoubleClick;
    case QSystemTrayIcon::Trigger:
        return TrayActivation::Trigger;
    case QSystemTrayIcon::MiddleClick:
        return TrayActivation::MiddleClick;
    default:
        return TrayActivation::Unknown;
    }
}

} // namespace

ShellTray::ShellTray(const Screen &screen) : m_screen(screen) { }

ShellTray::~ShellTray()
{
    m_xEvents.reset();
    m_dockedIcon.reset();
    m_statusIcon.reset();
}

bool ShellTray::Shell_NotifyIconA(uint32_t message, const NOTIFYICONDATA &data)
{
    switch (message) {
    case NIM_ADD:
        return addIcon(data);
    case NIM_DELETE:
        return deleteIcon();
    default:
        // The icon is never modified once added.
        return false;
    }
}

bool ShellTray::isDocked() const
{
    return m_dockedIcon != nullptr;
}

bool ShellTray::addIcon(const NOTIFYICONDATA &data)
{
    if (m_added)
        return false;
    m_added = true;
    m_icon = (data.uFlags & NIF_ICON) ? iconForHandle(data.hIcon) : QIcon();
    m_tip = (data.uFlags & NIF_TIP) ? QString::fromLatin1(tipText(data)) : QString();
    // The shell sends the callback message only when asked to, and only the mouse-move message
    // arrives as the window's mouse-move event.
    m_delivers = (data.uFlags & NIF_MESSAGE) && data.uCallbackMessage == WM_MOUSEMOVE;
    m_hWnd = data.hWnd;

    Display *display = x11Display();
    if (!display) {
        useStatusIcon();
        return true;
    }
    // A tray that starts later, or again after a crash, announces itself on the root window.
    m_xEvents = std::make_unique<X11TrayEventFilter>(
        display, [this](const TrayXEvent &event) { handleXEvent(event); });
    x11WatchStructure(display, x11RootWindow(display));
    if (!dockInXEmbedTray() && QSystemTrayIcon::isSystemTrayAvailable())
        useStatusIcon();
    return true;
}

bool ShellTray::deleteIcon()
{
    if (!m_added)
        return false;
    m_added = false;
    m_xEvents.reset();
    // Destroying the docked window is what tells an XEmbed tray that the icon has gone.
    m_dockedIcon.reset();
    m_statusIcon.reset();
    return true;
}

bool ShellTray::dockInXEmbedTray()
{
    Display *display = x11Display();
    const unsigned long owner = x11SystemTrayOwner(display);
    if (!owner)
        return false;
    auto docked = std::make_unique<XEmbedTrayIcon>(m_icon, m_tip);
    if (m_delivers) {
        QObject::connect(docked.get(), &XEmbedTrayIcon::mouseMessage, &m_deliveryContext,
            [this](uint32_t number) { queueDelivery(number); });
    }
    QObject::connect(
        docked.get(), &XEmbedTrayIcon::lost, &m_deliveryContext, [this] { trayGone(); });
    // The tray's end is heard at its manager window.
    x11WatchStructure(display, owner);
    if (!docked->dock(owner))
        return false;
    m_dockedIcon = std::move(docked);
    // The XEmbed icon is the one in use wherever both kinds of tray run.
    m_statusIcon.reset();
    return true;
}

void ShellTray::useStatusIcon()
{
    if (m_statusIcon)
        return;
    auto status = std::make_unique<QSystemTrayIcon>(m_icon);
    status->setToolTip(m_tip);
    if (m_delivers) {
        QObject::connect(status.get(), &QSystemTrayIcon::activated, &m_deliveryContext,
            [this](QSystemTrayIcon::ActivationReason reason) {
                for (uint32_t number : activationMessages(activationOf(reason)))
                    queueDelivery(number);
            });
    }
    status->show();
    m_statusIcon = std::move(status);
}

void ShellTray::dropDockedIcon()
{
    if (!m_dockedIcon)
        return;
    // Its window may be on the root by now; it goes at once, and the object after the event
    // handler that reported the loss has returned.
    XEmbedTrayIcon *icon = m_dockedIcon.release();
    QObject::disconnect(icon, nullptr, &m_deliveryContext, nullptr);
    icon->hide();
    icon->deleteLater();
}

void ShellTray::trayGone()
{
    dropDockedIcon();
    // A StatusNotifier host, if there is one, keeps the icon up until an XEmbed tray is back.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        useStatusIcon();
}

void ShellTray::handleXEvent(const TrayXEvent &event)
{
    // The toolkit is in the middle of its own event handling here, so windows are made and
    // destroyed from the event loop.
    if (!m_added)
        return;
    if (event.kind == TrayXEvent::Kind::ManagerAppeared) {
        const unsigned long owner = event.window;
        QTimer::singleShot(0, &m_deliveryContext, [this, owner] {
            // A tray that replaces another takes the icon over.
            if (!m_added || (m_dockedIcon && m_dockedIcon->trayOwner() == owner))
                return;
            dropDockedIcon();
            dockInXEmbedTray();
        });
        return;
    }
    if (!m_dockedIcon)
        return;
    if (event.kind == TrayXEvent::Kind::Destroyed && event.window == m_dockedIcon->trayOwner()) {
        const unsigned long owner = event.window;
        QTimer::singleShot(0, &m_deliveryContext, [this, owner] {
            if (m_dockedIcon && m_dockedIcon->trayOwner() == owner)
                trayGone();
        });
        return;
    }
    if (event.window == static_cast<unsigned long>(m_dockedIcon->winId()))
        m_dockedIcon->handleWindowEvent(event);
}

void ShellTray::queueDelivery(uint32_t messageNumber)
{
    const float xTwips = static_cast<float>(messageNumber) * m_screen.twipsPerPixelX();
    const uint32_t hWnd = m_hWnd;
    QTimer::singleShot(0, &m_deliveryContext, [hWnd, xTwips] {
        // The window is looked up at delivery, so one that has gone meanwhile gets nothing.
        if (MouseMoveReceiver *receiver = receiverForHandle(hWnd))
            receiver->Form_MouseMove(0, 0, xTwips, 0);
    });
}
