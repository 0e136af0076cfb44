/*
 * Checks how pointer events on a tray icon turn into window message numbers, in two tables. A
 * docked icon gives one number for each pair of action and button. A status notifier reports whole
 * clicks, so there one activation gives a list of messages, which may be empty.
 */
#include "TrayEventMapping.h"
#include "NotifyIconData.h"

#include <gtest/gtest.h>

TEST(TrayEventMapping, DockedIconReportsEveryPointerEventAsTheShellDoes)
{
    struct Row
    {
        const char *name;
        TrayPointerAction action;
        TrayPointerButton button;
        uint32_t message;
    };
    // The button matters for presses, releases and double clicks but not for moves: a move with
    // the left button held is still WM_MOUSEMOVE. A result of 0 means that there is nothing to
    // send.
    const Row rows[] = {
        { "enter", TrayPointerAction::Enter, TrayPointerButton::None, WM_MOUSEMOVE },
        { "move", TrayPointerAction::Move, TrayPointerButton::None, WM_MOUSEMOVE },
        { "move with a button held", TrayPointerAction::Move, TrayPointerButton::Left,
            WM_MOUSEMOVE },
        { "left press", TrayPointerAction::Press, TrayPointerButton::Left, WM_LBUTTONDOWN },
        { "left release", TrayPointerAction::Release, TrayPointerButton::Left, WM_LBUTTONUP },
        { "left double click", TrayPointerAction::DoubleClick, TrayPointerButton::Left,
            WM_LBUTTONDBLCLK },
        { "right press", TrayPointerAction::Press, TrayPointerButton::Right, WM_RBUTTONDOWN },
        { "right release", TrayPointerAction::Release, TrayPointerButton::Right, WM_RBUTTONUP },
        { "right double click", TrayPointerAction::DoubleClick, TrayPointerButton::Right, 518 },
        { "middle press", TrayPointerAction::Press, TrayPointerButton::Middle, 519 },
        { "middle release", TrayPointerAction::Release, TrayPointerButton::Middle, 520 },
        { "a side button has no message", TrayPointerAction::Press, TrayPointerButton::Other, 0 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(dockedIconMessage(row.action, row.button), row.message);
    }
}

TEST(TrayEventMapping, StatusNotifierClicksStandForPressAndRelease)
{
    struct Row
    {
        const char *name;
        TrayActivation activation;
        std::vector<uint32_t> messages;
    };
    // The lists are compared element by element, so order counts: the press must come before its
    // release. A double click stands alone, without the press and release of a first click.
    const Row rows[] = {
        { "left click", TrayActivation::Trigger, { WM_LBUTTONDOWN, WM_LBUTTONUP } },
        { "double click", TrayActivation::DoubleClick, { WM_LBUTTONDBLCLK } },
        { "context click opens the menu last", TrayActivation::Context,
            { WM_RBUTTONDOWN, WM_RBUTTONUP } },
        { "middle click", TrayActivation::MiddleClick, { 519, 520 } },
        { "unknown", TrayActivation::Unknown, {} },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(activationMessages(row.activation), row.messages);
    }
}
