/*
 * Answers key-state queries for F1 and F2 from the key events that pass through the application.
 * eventFilter records presses and releases, and GetAsyncKeyState turns that record into a state
 * word and clears the press latch.
 */
#include "AppKeyState.h"

#include <QCoreApplication>
#include <QKeyEvent>

AppKeyState::AppKeyState()
{
    // With no application object yet there is nothing to watch, and both keys would read as up.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

AppKeyState::~AppKeyState()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

AppKeyState::Key *AppKeyState::keyFor(int virtualKey)
{
    switch (virtualKey) {
    case VK_F1:
        return &m_f1;
    case VK_F2:
        return &m_f2;
    default:
        return nullptr;
    }
}

bool AppKeyState::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto *keyEvent = static_cast<const QKeyEvent *>(event);
        Key *key = keyEvent->key() == Qt::Key_F1 ? &m_f1
            : keyEvent->key() == Qt::Key_F2      ? &m_f2
                                                 : nullptr;
        // An event reaches the filter once for each object it passes through; only the press
        // and release themselves change the state, and a held key's repeats keep it down.
        if (key && !keyEvent->isAutoRepeat()) {
            if (event->type() == QEvent::KeyPress) {
                key->down = true;
                key->pressedSinceQuery = true;
            } else {
                // The latch stays set, so a tap that ends before the next query is still reported.
                key->down = false;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

int16_t AppKeyState::GetAsyncKeyState(int virtualKey)
{
    Key *key = keyFor(virtualKey);
    if (!key)
        return 0;
    // A first query during a hold gives 0x8001 and the next 0x8000, both negative as int16_t; a
    // finished tap gives 1, then 0.
    const uint16_t state = (key->down ? 0x8000 : 0) | (key->pressedSinceQuery ? 1 : 0);
    key->pressedSinceQuery = false;
    return static_cast<int16_t>(state);
}
