/*
 * Each query is logged, and reading a key uses up its latched press.
 */
#include "FakeKeyState.h"

int16_t FakeKeyState::GetAsyncKeyState(int virtualKey)
{
    m_queries.push_back(virtualKey);
    Key &key = m_keys[virtualKey];
    const uint16_t state = (key.down ? 0x8000 : 0) | (key.pressedSinceQuery ? 1 : 0);
    key.pressedSinceQuery = false;
    return static_cast<int16_t>(state);
}
