#include "WindowPlacement.h"

#include "WindowHandles.h"

#include <QWidget>
#include <QWindow>

namespace {

constexpr Qt::WindowFlags kTopMostHints = Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;

bool isTopMostTool(const QWidget *window)
{
    return window->windowType() == Qt::Tool
        && (window->windowFlags() & kTopMostHints) == kTopMostHints;
}

} // namespace

bool QtWindowPlacement::SetWindowPos(
    uint32_t hWnd, int32_t hWndInsertAfter, int, int, int, int, uint32_t flags)
{
    QWidget *window = windowForHandle(hWnd);
    const uint32_t noMoveNoSize = SWP_NOMOVE | SWP_NOSIZE;
    if (!window || hWndInsertAfter != HWND_TOPMOST || (flags & noMoveNoSize) != noMoveNoSize)
        return false;

    if (!isTopMostTool(window)) {
        const Qt::WindowFlags topMost
            = (window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool | kTopMostHints;
        if (QWindow *native = window->windowHandle()) {
            // QWidget::setWindowFlags would destroy and recreate a native window that exists
            // (a flash under a compositor, and the window hidden); the window system is told
            // on the window as it is, and the widget's own idea of its flags follows.
            window->overrideWindowFlags(topMost);
            native->setFlags(topMost);
        } else {
            // No native window yet, so nothing is recreated; the widget forgets its place and
            // size when its flags change, and is given them back.
            const QPoint position = window->pos();
            const QSize size = window->size();
            window->setWindowFlags(topMost);
            window->move(position);
            window->resize(size);
        }
    }
    window->raise();
    window->activateWindow();
    return true;
}
