#pragma once

#include "AlarmEntry.h"
#include "BoundDialog.h"

#include <functional>

class AlarmMessageEdit;
class QPushButton;

// The alarm message dialog. Its box is the message itself: an edit acts at once for the
// ringing panel and for any rewrite of the settings file; OK only has the file rewritten.
class Set_Alarm_MSG : public BoundDialog
{
    Q_OBJECT
public:
    Set_Alarm_MSG(AlarmEntry &entry, std::function<void()> writeConfig, QWidget *parent = nullptr);

    AlarmMessageEdit *AlarmMessage;
    QPushButton *Cancel;
    QPushButton *OK;

private:
    void showMessage();
    void messageEdited();

    AlarmEntry &m_entry;
};
