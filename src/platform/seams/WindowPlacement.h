#pragma once

#include <cstdint>

constexpr int32_t HWND_TOPMOST = -1;
constexpr uint32_t SWP_NOSIZE = 0x0001;
constexpr uint32_t SWP_NOMOVE = 0x0002;

// The window placement call. Only the top-most, no-move, no-size form is ever used: it makes the
// window frameless, without a task-bar button, above all other windows, and activates it.
class WindowPlacement
{
public:
    virtual ~WindowPlacement() = default;
    virtual bool SetWindowPos(
        uint32_t hWnd, int32_t hWndInsertAfter, int x, int y, int cx, int cy, uint32_t flags)
        = 0;
};

class QtWindowPlacement : public WindowPlacement
{
public:
    bool SetWindowPos(uint32_t hWnd, int32_t hWndInsertAfter, int x, int y, int cx, int cy,
        uint32_t flags) override;
};
