#pragma once

#include "AlarmEntry.h"
#include "AlarmStrings.h"
#include "GeneralOptions.h"
#include "MessageBoxService.h"

#include <QWidget>

#include <functional>
#include <string>

class ActiveWindowTracker;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The alarm time dialog. Its controls are the alarm entry: every edit and click is written into
// the entry at once, so the daily switch acts before OK and any rewrite of the settings file
// stores what the boxes hold. OK checks the fields and builds the alarm strings.
class Set_Alarm_Time : public QWidget
{
    Q_OBJECT
public:
    Set_Alarm_Time(AlarmEntry &entry, AlarmStrings &strings, const GeneralOptions &options,
        MessageBoxService &messageBox, std::function<void()> writeConfig,
        QWidget *parent = nullptr);

    // Puts the entry's fields into the controls, cut to their limits, without any handler.
    void showValues();

    void Form_Activate();
    void Cancel_Click();
    void OK_Click();

    QLineEdit *DateDay;
    QLineEdit *DateMth;
    QLineEdit *DateYr;
    QFrame *SetTime;
    QLineEdit *TimeHR;
    QLineEdit *TimeMin;
    QLineEdit *TimeSec;
    QRadioButton *AMPMTime[2];
    QCheckBox *DailyAlarm;
    QPushButton *Cancel;
    QPushButton *OK;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The nine values of the latest activation, which Cancel puts back.
    struct Snapshot
    {
        std::string TimeHR, TimeMin, TimeSec, DateDay, DateMth, DateYr;
        bool AMSelected = false;
        bool PMSelected = false;
        int16_t DailyAlarm = 0;
    };

    void createControls();
    void connectControls();
    void setFocusOrder();
    void connectField(QLineEdit *box, std::string &field);
    void showAmPm(bool am, bool pm);
    void takeSnapshot();

    AlarmEntry &m_entry;
    AlarmStrings &m_strings;
    const GeneralOptions &m_options;
    MessageBoxService &m_messageBox;
    std::function<void()> m_writeConfig;
    ActiveWindowTracker *m_activeWindows;
    QButtonGroup *m_amPmGroup;
    Snapshot SavedValues;
};
