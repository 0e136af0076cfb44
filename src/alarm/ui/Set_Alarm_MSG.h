#pragma once

#include "AlarmEntry.h"

#include <QWidget>

#include <functional>
#include <string>

class ActiveWindowTracker;
class AlarmMessageEdit;
class QPushButton;

// The alarm message dialog. Its box is the message itself: an edit acts at once for the
// ringing panel and for any rewrite of the settings file; OK only has the file rewritten.
class Set_Alarm_MSG : public QWidget
{
    Q_OBJECT
public:
    Set_Alarm_MSG(AlarmEntry &entry, std::function<void()> writeConfig, QWidget *parent = nullptr);

    // Puts the entry's message into the box, cut to one line of its limit, without any handler.
    void showValues();

    void Form_Activate();
    void Cancel_Click();
    void OK_Click();

    AlarmMessageEdit *AlarmMessage;
    QPushButton *Cancel;
    QPushButton *OK;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void messageEdited();

    AlarmEntry &m_entry;
    std::function<void()> m_writeConfig;
    ActiveWindowTracker *m_activeWindows;
    std::string SavedMessage;
};
