#include "ShellTray.h"
#include "FakeScreen.h"
#include "ProcessEventsUntil.h"
#include "WindowHandles.h"

#include <QPixmap>
#include <QSystemTrayIcon>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

class Receiver : public MouseMoveReceiver
{
public:
    void Form_MouseMove(int16_t, int16_t, float x, float) override
    {
        messages.push_back(static_cast<uint32_t>(std::lround(x / 15.0f)));
    }
    std::vector<uint32_t> messages;
};

// The record as the program fills it, for a window of the test's.
NOTIFYICONDATA recordFor(uint32_t hWnd)
{
    NOTIFYICONDATA record;
    record.hWnd = hWnd;
    record.uID = 1;
    record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    record.uCallbackMessage = WM_MOUSEMOVE;
    QPixmap picture(16, 16);
    picture.fill(Qt::darkYellow);
    record.hIcon = registerIconHandle(QIcon(picture));
    record.szTip.fill(' ');
    const char tip[] = "Right Click For Popup";
    std::memcpy(record.szTip.data(), tip, sizeof(tip));
    return record;
}

} // namespace

// The offscreen platform has no XEmbed tray, as a desktop with only a StatusNotifier host has
// none: the icon is the StatusNotifier one, whose clicks stand for the button messages.
TEST(ShellTray, WithoutAnXEmbedTrayTheStatusIconsClicksReachTheWindowInOrder)
{
    struct Row
    {
        const char *name;
        QSystemTrayIcon::ActivationReason reason;
        std::vector<uint32_t> messages;
    };
    const Row rows[] = {
        { "right click", QSystemTrayIcon::Context, { WM_RBUTTONDOWN, WM_RBUTTONUP } },
        { "left click", QSystemTrayIcon::Trigger, { WM_LBUTTONDOWN, WM_LBUTTONUP } },
        { "double click", QSystemTrayIcon::DoubleClick, { WM_LBUTTONDBLCLK } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        FakeScreen screen;
        ShellTray tray(screen);
        QWidget window;
        Receiver receiver;
        const uint32_t hWnd = registerWindowHandle(&window, &receiver);
        const NOTIFYICONDATA record = recordFor(hWnd);

        ASSERT_TRUE(tray.Shell_NotifyIconA(NIM_ADD, record));
        EXPECT_TRUE(tray.isIconAdded());
        EXPECT_FALSE(tray.isDocked());
        QSystemTrayIcon *status = tray.statusIcon();
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->toolTip(), QStringLiteral("Right Click For Popup"));

        emit status->activated(row.reason);
        // Delivered from the event loop, after the tray's own handler has returned.
        EXPECT_TRUE(receiver.messages.empty());
        EXPECT_TRUE(
            processEventsUntil([&] { return receiver.messages.size() >= row.messages.size(); }));
        EXPECT_EQ(receiver.messages, row.messages);

        EXPECT_TRUE(tray.Shell_NotifyIconA(NIM_DELETE, record));
        EXPECT_EQ(tray.statusIcon(), nullptr);
        EXPECT_FALSE(tray.isIconAdded());
        unregisterWindowHandle(hWnd);
    }
}
