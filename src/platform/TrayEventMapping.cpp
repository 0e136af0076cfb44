#include "TrayEventMapping.h"

#include "NotifyIconData.h"

uint32_t dockedIconMessage(TrayPointerAction action, TrayPointerButton button)
{
    switch (action) {
    case TrayPointerAction::Enter:
    case TrayPointerAction::Move:
        return WM_MOUSEMOVE;
    case TrayPointerAction::Press:
        switch (button) {
        case TrayPointerButton::Left:
            return WM_LBUTTONDOWN;
        case TrayPointerButton::Right:
            return WM_RBUTTONDOWN;
        case TrayPointerButton::Middle:
            return WM_MBUTTONDOWN;
        default:
            return 0;
        }
    case TrayPointerAction::Release:
        switch (button) {
        case TrayPointerButton::Left:
            return WM_LBUTTONUP;
        case TrayPointerButton::Right:
            return WM_RBUTTONUP;
        case TrayPointerButton::Middle:
            return WM_MBUTTONUP;
        default:
            return 0;
        }
    case TrayPointerAction::DoubleClick:
        // The second press of a double click comes as the double click alone, as the shell
        // sends it; its release follows as a plain button-up.
        switch (button) {
        case TrayPointerButton::Left:
            return WM_LBUTTONDBLCLK;
        case TrayPointerButton::Right:
            return WM_RBUTTONDBLCLK;
        case TrayPointerButton::Middle:
            return WM_MBUTTONDBLCLK;
        default:
            return 0;
        }
    }
    return 0;
}

std::vector<uint32_t> activationMessages(TrayActivation activation)
{
    // A StatusNotifier tray reports clicks only, after the fact and never mere movement, so no
    // WM_MOUSEMOVE can come from it; a click stands for its press and its release.
    switch (activation) {
    case TrayActivation::Trigger:
        return { WM_LBUTTONDOWN, WM_LBUTTONUP };
    case TrayActivation::DoubleClick:
        return { WM_LBUTTONDBLCLK };
    case TrayActivation::Context:
        return { WM_RBUTTONDOWN, WM_RBUTTONUP };
    case TrayActivation::MiddleClick:
        return { WM_MBUTTONDOWN, WM_MBUTTONUP };
    case TrayActivation::Unknown:
        break;
    }
    return {};
}
