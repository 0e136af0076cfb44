#include "TrayMessage.h"

#include "NotifyIconData.h"

#include <gtest/gtest.h>

TEST(TrayMessage, NumberIsTheXCoordinateInPixelsRounded)
{
    struct Row
    {
        float xTwips;
        int twipsPerPixel;
        int message;
    };
    const Row rows[] = {
        { 512 * 15.0f, 15, 512 },
        { 515 * 15.0f, 15, 515 },
        { 517 * 12.0f, 12, 517 },
        // A coordinate between two pixels rounds to the nearer, a half to the even one.
        { 515 * 15.0f + 7.5f, 15, 516 },
        { 514 * 15.0f + 7.5f, 15, 514 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.xTwips);
        EXPECT_EQ(trayMessageNumber(row.xTwips, row.twipsPerPixel), row.message);
    }
}

TEST(TrayMessage, EveryMessageKeepsTheWindowUpAndOnlyTwoActOnTheirOwn)
{
    using Action = TrayResponse::Action;
    struct Row
    {
        const char *name;
        uint32_t message;
        int16_t ShowLCDOnMouse;
        bool popupOpen;
        bool show;
        bool keepOnTop;
        Action action;
    };
    const Row rows[] = {
        { "pointer over the icon", WM_MOUSEMOVE, 1, false, true, true, Action::None },
        { "a show-on-mouse value of 2 counts as set", WM_MOUSEMOVE, 2, false, true, true,
            Action::None },
        { "left press", WM_LBUTTONDOWN, 1, false, true, true, Action::None },
        { "message while the menu is open", WM_MOUSEMOVE, 1, true, true, false, Action::None },
        { "double click", WM_LBUTTONDBLCLK, 1, false, true, true, Action::KeepOnTopThenShow },
        { "right release", WM_RBUTTONUP, 1, false, true, true, Action::OpenPopup },
        { "pointer, show on mouse off", WM_MOUSEMOVE, 0, false, false, false, Action::None },
        { "left release, show on mouse off", WM_LBUTTONUP, 0, false, false, false, Action::None },
        { "right press, show on mouse off", WM_RBUTTONDOWN, 0, false, false, false, Action::None },
        { "double click, show on mouse off", WM_LBUTTONDBLCLK, 0, false, false, false,
            Action::KeepOnTopThenShow },
        { "right release, show on mouse off", WM_RBUTTONUP, 0, false, false, false,
            Action::OpenPopup },
        { "double click while the menu is open", WM_LBUTTONDBLCLK, 1, true, true, false,
            Action::KeepOnTopThenShow },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const TrayResponse response = respondToTrayMessage(
            static_cast<int>(row.message), row.ShowLCDOnMouse, row.popupOpen);
        EXPECT_EQ(response.show, row.show);
        EXPECT_EQ(response.keepOnTop, row.keepOnTop);
        EXPECT_EQ(response.ShowTicks, 8);
        EXPECT_EQ(response.action, row.action);
    }
}
