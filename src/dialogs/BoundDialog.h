#pragma once

#include "DialogFields.h"

#include <QWidget>

#include <functional>

class ActiveWindowTracker;
class QPushButton;

// A dialog whose controls hold settings for the whole run. It is created hidden and afterwards
// only shown and hidden. Each time it becomes the program's active window (when it is shown,
// and when the user comes back to it from another of the program's windows, but not from
// another program or from one of its own message boxes) it keeps a snapshot of its fields;
// Cancel, the Esc key and the close button put the snapshot back and hide it; OK has the
// settings file rewritten and hides it. No button is the default button, so Enter presses
// nothing.
class BoundDialog : public QWidget
{
    Q_OBJECT
public:
    // Puts the record's values into the controls, after the settings file was read into it.
    void showValues();

    void Form_Activate();
    void Cancel_Click();
    void OK_Click();

protected:
    BoundDialog(std::function<void()> writeConfig, QWidget *parent);

    // The dialog's fields, each bound once to its control.
    DialogFields &fields() { return m_fields; }
    void connectButtons(QPushButton *cancel, QPushButton *ok);

    // Runs on each activation, after the snapshot was taken.
    virtual void activated() { }
    // Runs on OK before the file is written; false keeps the dialog open and writes nothing.
    virtual bool accepted() { return true; }

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    DialogFields m_fields;
    std::function<void()> m_writeConfig;
    ActiveWindowTracker *m_activeWindows;
    // Shown and not yet active: the next activation is the one of the showing, whose snapshot
    // was already taken.
    bool m_awaitingActivation = false;
};
