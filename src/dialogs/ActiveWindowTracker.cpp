#include "ActiveWindowTracker.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

ActiveWindowTracker::ActiveWindowTracker(QObject *parent) : QObject(parent)
{
    connect(
        qApp, &QGuiApplication::focusWindowChanged, this, &ActiveWindowTracker::focusWindowChanged);
}

bool ActiveWindowTracker::comesFromAnotherWindow(const QWidget *window) const
{
    if (m_lastWasModal)
        return false;
    return m_lastActive != window;
}

void ActiveWindowTracker::focusWindowChanged()
{
    // Leaving the program makes no window active; the last one of the program is kept, so
    // coming back to it is not taken for a change of window. The modality is noted now, since
    // a message box is gone by the time its owner is active again.
    QWidget *active = QApplication::activeWindow();
    if (!active)
        return;
    m_lastActive = active;
    m_lastWasModal = active->isModal();
}
