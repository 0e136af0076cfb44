#include "WindowPlacement.h"

#include "WindowHandles.h"

#include <QWidget>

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

    // Changing the flags recreates the native window and hides it, so a window already on top
    // is left alone (no flicker), and any other keeps its place, size and visibility.
    if (!isTopMostTool(window)) {
        const bool wasVisible = window->isVisible();
        const QPoint position = window->pos();
        const QSize size = window->size();
        const Qt::WindowFlags others = window->windowFlags() & ~Qt::WindowType_Mask;
        window->setWindowFlags(others | Qt::Tool | kTopMostHints);
        window->move(position);
        window->resize(size);
        if (wasVisible)
            window->show();
    }
    window->raise();
    window->activateWindow();
    return true;
}
