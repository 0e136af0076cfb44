#pragma once

#include "WindowPlacement.h"

#include <cstdint>
#include <vector>

// Records every placement call. With applying on, it also does what the real call does (the
// window becomes a frameless tool window on top, raised and activated).
class FakeWindowPlacement : public WindowPlacement
{
public:
    struct Call
    {
        uint32_t hWnd = 0;
        int32_t hWndInsertAfter = 0;
        int x = 0;
        int y = 0;
        int cx = 0;
        int cy = 0;
        uint32_t flags = 0;
    };

    bool SetWindowPos(uint32_t hWnd, int32_t hWndInsertAfter, int x, int y, int cx, int cy,
        uint32_t flags) override;

    void setApplying(bool applying) { m_applying = applying; }
    const std::vector<Call> &calls() const { return m_calls; }
    // How many calls put that window on top.
    int topMostCallsFor(uint32_t hWnd) const;
    void clear() { m_calls.clear(); }

private:
    std::vector<Call> m_calls;
    bool m_applying = false;
    QtWindowPlacement m_real;
};
