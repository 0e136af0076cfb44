#include "XEmbedTrayIcon.h"

#include "TrayEventMapping.h"
#include "X11Tray.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QtGui/qguiapplication_platform.h>

namespace {

// The size the icon asks the tray for; a tray sizes its icons from the smallest size they
// accept, and then resizes them as it likes.
constexpr int kRequestedSizePixels = 22;

TrayPointerButton pointerButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return TrayPointerButton::Left;
    case Qt::RightButton:
        return TrayPointerButton::Right;
    case Qt::MiddleButton:
        return TrayPointerButton::Middle;
    default:
        return TrayPointerButton::Other;
    }
}

} // namespace

XEmbedTrayIcon::XEmbedTrayIcon(const QIcon &icon, const QString &tip)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint)
    , m_icon(icon)
{
    setObjectName(QStringLiteral("XEmbedTrayIcon"));
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // The icon is no window of the program's: it must not keep the program alive or end it.
    setAttribute(Qt::WA_QuitOnClose, false);
    setMouseTracking(true);
    setToolTip(tip);
    setMinimumSize(kRequestedSizePixels, kRequestedSizePixels);
    resize(kRequestedSizePixels, kRequestedSizePixels);
}

bool XEmbedTrayIcon::dock(unsigned long trayOwner)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    // FIXME: on a busy machine trayer now and then docks the icon one pixel wide although the
    // size hints ask for 22, and neither writing the hints again nor docking afresh changes its
    // mind; the cause is not found yet.
    if (!x11RequestDock(
            x11->display(), trayOwner, static_cast<unsigned long>(winId()), kRequestedSizePixels))
        return false;
    show();
    return true;
}

void XEmbedTrayIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    m_icon.paint(&painter, rect());
}

void XEmbedTrayIcon::enterEvent(QEnterEvent *)
{
    emit mouseMessage(dockedIconMessage(TrayPointerAction::Enter, TrayPointerButton::None));
}

void XEmbedTrayIcon::mouseMoveEvent(QMouseEvent *)
{
    emit mouseMessage(dockedIconMessage(TrayPointerAction::Move, TrayPointerButton::None));
}

void XEmbedTrayIcon::mousePressEvent(QMouseEvent *event)
{
    if (const uint32_t message
        = dockedIconMessage(TrayPointerAction::Press, pointerButton(event->button())))
        emit mouseMessage(message);
}

void XEmbedTrayIcon::mouseReleaseEvent(QMouseEvent *event)
{
    if (const uint32_t message
        = dockedIconMessage(TrayPointerAction::Release, pointerButton(event->button())))
        emit mouseMessage(message);
}

void XEmbedTrayIcon::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (const uint32_t message
        = dockedIconMessage(TrayPointerAction::DoubleClick, pointerButton(event->button())))
        emit mouseMessage(message);
}
