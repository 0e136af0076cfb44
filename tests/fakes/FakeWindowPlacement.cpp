/*
 * Logs each placement, then returns true or, with applying on, the real placement's answer.
 */
#include "FakeWindowPlacement.h"

bool FakeWindowPlacement::SetWindowPos(
    uint32_t hWnd, int32_t hWndInsertAfter, int x, int y, int cx, int cy, uint32_t flags)
{
    m_calls.push_back(Call { hWnd, hWndInsertAfter, x, y, cx, cy, flags });
    if (m_applying)
        return m_real.SetWindowPos(hWnd, hWndInsertAfter, x, y, cx, cy, flags);
    return true;
}

int FakeWindowPlacement::topMostCallsFor(uint32_t hWnd) const
{
    int count = 0;
    for (const Call &call : m_calls) {
        // The flags must be exactly these two: a call that carries a further flag is not counted.
        if (call.hWnd == hWnd && call.hWndInsertAfter == HWND_TOPMOST
            && call.flags == (SWP_NOMOVE | SWP_NOSIZE))
            ++count;
    }
    return count;
}
