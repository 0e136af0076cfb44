#pragma once

#include "KeyState.h"

#include <map>
#include <vector>

// Keys the test presses or holds: a press is latched until that key's next query, a held key
// answers down on every query. Every query is recorded in order.
class FakeKeyState : public KeyState
{
public:
    int16_t GetAsyncKeyState(int virtualKey) override;

    void press(int virtualKey) { m_keys[virtualKey].pressedSinceQuery = true; }
    void hold(int virtualKey, bool down) { m_keys[virtualKey].down = down; }

    const std::vector<int> &queries() const { return m_queries; }
    void clearQueries() { m_queries.clear(); }

private:
    struct Key
    {
        bool down = false;
        bool pressedSinceQuery = false;
    };
    std::map<int, Key> m_keys;
    std::vector<int> m_queries;
};
