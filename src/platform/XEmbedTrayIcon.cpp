#include "XEmbedTrayIcon.h"

#include "TrayEventMapping.h"
#include "X11Tray.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

namespace {

// The size the icon asks the tray for; a tray sizes its icons from the smallest size they
// accept, and then resizes them as it likes.
constexpr int kRequestedSizePixels = 22;

Display *x11Display()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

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
    // Every pixel is ours to paint, from the tray's background up; the toolkit's own window
    // colour would make a light box on a dark panel.
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setToolTip(tip);
    setMinimumSize(kRequestedSizePixels, kRequestedSizePixels);
    resize(kRequestedSizePixels, kRequestedSizePixels);
}

bool XEmbedTrayIcon::dock(unsigned long trayOwner)
{
    Display *display = x11Display();
    if (!display || !trayOwner)
        return false;
    // A tray that names a visual with an alpha channel composes its icons, so the icon can be
    // truly transparent; the visual must be chosen before the native window exists.
    m_translucent = x11TrayVisualDepth(display, trayOwner) == 32;
    setAttribute(Qt::WA_TranslucentBackground, m_translucent);
    m_trayOwner = trayOwner;
    return x11RequestDock(
        display, trayOwner, static_cast<unsigned long>(winId()), kRequestedSizePixels);
}

void XEmbedTrayIcon::handleWindowEvent(const TrayXEvent &event)
{
    // The toolkit is in the middle of its own event handling here, so whatever it must do in
    // answer (show, repaint, go) waits for the event loop.
    switch (event.kind) {
    case TrayXEvent::Kind::Reparented:
        if (!event.toRoot) {
            m_inTray = true;
            break;
        }
        // The tray went away and the server handed the window back to the root.
        m_inTray = false;
        m_embedded = false;
        if (!m_lost) {
            m_lost = true;
            QTimer::singleShot(0, this, &XEmbedTrayIcon::lost);
        }
        break;
    case TrayXEvent::Kind::Mapped:
        if (m_inTray && !m_embedded) {
            m_embedded = true;
            QTimer::singleShot(0, this, [this] {
                if (!m_embedded)
                    return;
                takeBackground(width(), height());
                // The window is mapped already, so this only lets the toolkit paint it and
                // pass its pointer events on.
                show();
            });
        }
        break;
    case TrayXEvent::Kind::Configured:
        if (m_embedded) {
            const int newWidth = event.width;
            const int newHeight = event.height;
            QTimer::singleShot(0, this, [this, newWidth, newHeight] {
                takeBackground(newWidth, newHeight);
                update();
            });
        }
        break;
    case TrayXEvent::Kind::Destroyed:
        m_embedded = false;
        if (!m_lost) {
            m_lost = true;
            QTimer::singleShot(0, this, &XEmbedTrayIcon::lost);
        }
        break;
    default:
        break;
    }
}

void XEmbedTrayIcon::takeBackground(int width, int height)
{
    if (m_translucent)
        return;
    const std::vector<uint32_t> pixels
        = x11ParentBackground(x11Display(), static_cast<unsigned long>(winId()), width, height);
    if (pixels.empty()) {
        m_background = QImage();
        return;
    }
    m_background = QImage(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width), width,
            reinterpret_cast<uint32_t *>(m_background.scanLine(y)));
}

void XEmbedTrayIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_translucent) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else if (!m_background.isNull()) {
        painter.drawImage(0, 0, m_background);
    } else {
        // Neither a visual with alpha nor the parent's depth: the tray's own colour is the
        // nearest we can come to it.
        painter.fillRect(rect(), palette().window());
    }
    m_icon.paint(&painter, rect());
}

void XEmbedTrayIcon::report(uint32_t messageNumber)
{
    // Nothing is reported before the tray has the icon: a pointer over the window's place
    // before then is no message from the tray.
    if (m_embedded && messageNumber != 0)
        emit mouseMessage(messageNumber);
}

void XEmbedTrayIcon::enterEvent(QEnterEvent *)
{
    report(dockedIconMessage(TrayPointerAction::Enter, TrayPointerButton::None));
}

void XEmbedTrayIcon::mouseMoveEvent(QMouseEvent *)
{
    report(dockedIconMessage(TrayPointerAction::Move, TrayPointerButton::None));
}

void XEmbedTrayIcon::mousePressEvent(QMouseEvent *event)
{
    report(dockedIconMessage(TrayPointerAction::Press, pointerButton(event->button())));
}

void XEmbedTrayIcon::mouseReleaseEvent(QMouseEvent *event)
{
    report(dockedIconMessage(TrayPointerAction::Release, pointerButton(event->button())));
}

void XEmbedTrayIcon::mouseDoubleClickEvent(QMouseEvent *event)
{
    report(dockedIconMessage(TrayPointerAction::DoubleClick, pointerButton(event->button())));
}
