#pragma once

#include "AlarmEntry.h"
#include "AlarmStrings.h"
#include "BoundDialog.h"
#include "GeneralOptions.h"
#include "MessageBoxService.h"

#include <array>
#include <functional>

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The alarm time dialog. Its controls are the alarm entry: every edit and click is written into
// the entry at once, so the daily switch acts before OK and any rewrite of the settings file
// stores what the boxes hold. OK checks the fields and builds the alarm strings; each
// activation refills the time fields from the alarm time that is set.
class Set_Alarm_Time : public BoundDialog
{
    Q_OBJECT
public:
    Set_Alarm_Time(AlarmEntry &entry, AlarmStrings &strings, const GeneralOptions &options,
        MessageBoxService &messageBox, std::function<void()> writeConfig,
        QWidget *parent = nullptr);

    QLineEdit *DateDay;
    QLineEdit *DateMth;
    QLineEdit *DateYr;
    QFrame *SetTime;
    QLineEdit *TimeHR;
    QLineEdit *TimeMin;
    QLineEdit *TimeSec;
    std::array<QRadioButton *, 2> AMPMTime;
    QCheckBox *DailyAlarm;
    QPushButton *Cancel;
    QPushButton *OK;

protected:
    void activated() override;
    bool accepted() override;

private:
    void createControls();
    void bindFields();
    void setFocusOrder();

    AlarmEntry &m_entry;
    AlarmStrings &m_strings;
    const GeneralOptions &m_options;
    MessageBoxService &m_messageBox;
};
