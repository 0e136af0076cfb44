/*
 * Drives QtWindowPlacement::SetWindowPos on real widgets through registered handles and checks
 * what putting a window on top may change. The window becomes a frameless tool that stays on top,
 * while its geometry and visibility are kept. An event filter counts Hide and WinIdChange events,
 * so that a short hide or a remade native window is noticed even when the end state looks right.
 */
#include "WindowPlacement.h"
#include "WindowHandles.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

class HideCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 or 0, and returning false lets the widget handle the event as
        // usual.
        hides += event->type() == QEvent::Hide;
        nativeChanges += event->type() == QEvent::WinIdChange;
        return false;
    }
    int hides = 0;
    int nativeChanges = 0;
};

// Unregisters on leaving the scope, also when an ASSERT ends the test early. Declared after the
// widget, it is destroyed first, so the handle is gone before the window is.
class WindowHandleGuard
{
public:
    explicit WindowHandleGuard(QWidget *window) : handle(registerWindowHandle(window, nullptr)) { }
    ~WindowHandleGuard() { unregisterWindowHandle(handle); }
    const uint32_t handle;
};

bool isTopMostTool(const QWidget &window)
{
    return window.windowType() == Qt::Tool && window.windowFlags().testFlag(Qt::FramelessWindowHint)
        && window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace

TEST(QtWindowPlacement, PutsAShownWindowOnTopKeepingPlaceSizeAndVisibility)
{
    QWidget window;
    window.setGeometry(100, 80, 300, 200);
    window.show();
    const QRect before = window.geometry();
    WindowHandleGuard guard(&window);

    QtWindowPlacement placement;
    EXPECT_TRUE(
        placement.SetWindowPos(guard.handle, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    EXPECT_TRUE(isTopMostTool(window));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), before);

    // Already on top: only raised again, not re-flagged, so it never blinks out.
    HideCounter counter;
    // Installed only after the first call, because changing the flags of a shown widget can hide
    // it for a moment and that hide is not what is counted here.
    window.installEventFilter(&counter);
    EXPECT_TRUE(
        placement.SetWindowPos(guard.handle, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    EXPECT_EQ(counter.hides, 0);
    EXPECT_TRUE(window.isVisible());
}

TEST(QtWindowPlacement, AHiddenWindowStaysHidden)
{
    QWidget window;
    window.setGeometry(10, 20, 120, 90);
    WindowHandleGuard guard(&window);

    QtWindowPlacement placement;
    EXPECT_TRUE(
        placement.SetWindowPos(guard.handle, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    EXPECT_TRUE(isTopMostTool(window));
    EXPECT_FALSE(window.isVisible());
    window.show();
    EXPECT_EQ(window.geometry().size(), QSize(120, 90));
}

TEST(QtWindowPlacement, AnUnknownHandleOrAnotherFormDoesNothing)
{
    QWidget window;
    WindowHandleGuard guard(&window);
    QtWindowPlacement placement;
    EXPECT_FALSE(placement.SetWindowPos(0, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    EXPECT_FALSE(placement.SetWindowPos(
        guard.handle + 1000, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    // The handle is known this time, but 0 in place of HWND_TOPMOST, without the two flags, is
    // refused with false.
    EXPECT_FALSE(placement.SetWindowPos(guard.handle, 0, 5, 5, 10, 10, 0));
    EXPECT_FALSE(isTopMostTool(window));
}

TEST(QtWindowPlacement, TheFirstPutOnTopKeepsTheNativeWindowItHas)
{
    // Already a frameless tool, so the stay-on-top hint is the one flag of the three still to be
    // added.
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    window.setGeometry(40, 30, 200, 100);
    window.show();
    const WId before = window.winId();
    QWindow *native = window.windowHandle();
    ASSERT_NE(native, nullptr);
    WindowHandleGuard guard(&window);
    HideCounter counter;
    window.installEventFilter(&counter);

    QtWindowPlacement placement;
    EXPECT_TRUE(
        placement.SetWindowPos(guard.handle, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    // Neither destroyed and made again nor hidden on the way: nothing to flash.
    EXPECT_EQ(counter.hides, 0);
    EXPECT_EQ(counter.nativeChanges, 0);
    EXPECT_EQ(window.windowHandle(), native);
    EXPECT_EQ(window.winId(), before);
    // The window system is told, not only the widget.
    EXPECT_TRUE(native->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(isTopMostTool(window));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), QRect(40, 30, 200, 100));
}
