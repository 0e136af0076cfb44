#include "ShellTray.h"

#include "Screen.h"
#include "TrayEventMapping.h"
#include "WindowHandles.h"
#include "X11Tray.h"
#include "XEmbedTrayIcon.h"

#include <QGuiApplication>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

namespace {

unsigned long xembedTrayOwner()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11SystemTrayOwner(x11->display()) : 0;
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

ShellTray::~ShellTray() = default;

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

bool ShellTray::isIconAdded() const
{
    return m_dockedIcon || m_statusIcon;
}

bool ShellTray::isDocked() const
{
    return m_dockedIcon != nullptr;
}

bool ShellTray::addIcon(const NOTIFYICONDATA &data)
{
    if (isIconAdded())
        return false;

    const QIcon icon = (data.uFlags & NIF_ICON) ? iconForHandle(data.hIcon) : QIcon();
    const QString tip = (data.uFlags & NIF_TIP) ? QString::fromLatin1(tipText(data)) : QString();
    // The shell sends the callback message only when asked to, and only the mouse-move message
    // arrives as the window's mouse-move event.
    const bool delivers = (data.uFlags & NIF_MESSAGE) && data.uCallbackMessage == WM_MOUSEMOVE;
    const uint32_t hWnd = data.hWnd;

    if (const unsigned long owner = xembedTrayOwner()) {
        auto docked = std::make_unique<XEmbedTrayIcon>(icon, tip);
        if (delivers) {
            QObject::connect(docked.get(), &XEmbedTrayIcon::mouseMessage, &m_deliveryContext,
                [this, hWnd](uint32_t number) { queueDelivery(hWnd, number); });
        }
        if (docked->dock(owner)) {
            m_dockedIcon = std::move(docked);
            return true;
        }
    }

    auto status = std::make_unique<QSystemTrayIcon>(icon);
    status->setToolTip(tip);
    if (delivers) {
        QObject::connect(status.get(), &QSystemTrayIcon::activated, &m_deliveryContext,
            [this, hWnd](QSystemTrayIcon::ActivationReason reason) {
                for (uint32_t number : activationMessages(activationOf(reason)))
                    queueDelivery(hWnd, number);
            });
    }
    status->show();
    m_statusIcon = std::move(status);
    return true;
}

bool ShellTray::deleteIcon()
{
    if (!isIconAdded())
        return false;
    // Destroying the docked window is what tells an XEmbed tray that the icon has gone.
    m_dockedIcon.reset();
    m_statusIcon.reset();
    return true;
}

void ShellTray::queueDelivery(uint32_t hWnd, uint32_t messageNumber)
{
    const float xTwips = static_cast<float>(messageNumber) * m_screen.twipsPerPixelX();
    QTimer::singleShot(0, &m_deliveryContext, [hWnd, xTwips] {
        // The window is looked up at delivery, so one that has gone meanwhile gets nothing.
        if (MouseMoveReceiver *receiver = receiverForHandle(hWnd))
            receiver->Form_MouseMove(0, 0, xTwips, 0);
    });
}
