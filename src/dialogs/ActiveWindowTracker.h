#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Remembers which window of the program was active before the current one, so that a dialog
// can tell a real return from another of the program's windows (it takes a new snapshot) from
// a return from another program or from one of its own message boxes (it does not).
class ActiveWindowTracker : public QObject
{
    Q_OBJECT
public:
    explicit ActiveWindowTracker(QObject *parent = nullptr);

    // Whether `window`, which is being activated, comes back from another window of the
    // program that is not a modal box. Called on the window's activation event, which Qt
    // delivers before it reports the new focus window here.
    bool comesFromAnotherWindow(const QWidget *window) const;

private:
    void focusWindowChanged();

    QPointer<QWidget> m_lastActive;
    bool m_lastWasModal = false;
};
