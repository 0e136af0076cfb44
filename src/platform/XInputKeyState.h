#pragma once

#include "KeyState.h"

#include <array>
#include <memory>

typedef struct _XDisplay Display;

// The key-state query read system-wide on X11: raw key events of XInput2, selected on the root
// window of a connection of our own, see F1 and F2 whichever window has the focus. A press is
// latched until that key's next query, so a short press between two ticks is not missed.
class XInputKeyState : public KeyState
{
public:
    // Nothing when there is no X display or it lacks XInput2.
    static std::unique_ptr<XInputKeyState> create();
    ~XInputKeyState() override;
    XInputKeyState(const XInputKeyState &) = delete;
    XInputKeyState &operator=(const XInputKeyState &) = delete;

    int16_t GetAsyncKeyState(int virtualKey) override;

private:
    struct Key
    {
        int virtualKey = 0;
        int keycode = 0;
        bool down = false;
        bool pressedSinceQuery = false;
    };

    XInputKeyState(Display *display, int opcode);
    void drainEvents();
    Key *keyFor(int virtualKey);

    Display *m_display = nullptr;
    int m_opcode = 0;
    std::array<Key, 2> m_keys;
};
