#pragma once

#include <cstdint>

constexpr int VK_F1 = 0x70;
constexpr int VK_F2 = 0x71;

// The asynchronous key-state query: non-zero when the key is down now or was pressed since the
// previous query for that key, read system-wide.
class KeyState
{
public:
    virtual ~KeyState() = default;
    virtual int16_t GetAsyncKeyState(int virtualKey) = 0;
};
