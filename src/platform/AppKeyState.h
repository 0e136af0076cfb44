#pragma once

#include "KeyState.h"

#include <QObject>

// The key-state query without X11: the key events of the program's own windows, seen by a
// filter on the whole application. A press is latched until that key's next query.
class AppKeyState : public QObject, public KeyState
{
    Q_OBJECT
public:
    AppKeyState();
    ~AppKeyState() override;

    int16_t GetAsyncKeyState(int virtualKey) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Key
    {
        bool down = false;
        bool pressedSinceQuery = false;
    };
    Key *keyFor(int virtualKey);

    Key m_f1;
    Key m_f2;
};
