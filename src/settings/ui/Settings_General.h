#pragma once

#include "BoundDialog.h"
#include "GeneralOptions.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class WrappingCheckBox;

// The general settings dialog. Its controls hold GeneralOptions for the whole run: every change
// is written into the record at once, so the clock and the alarm see it before OK.
class Settings_General : public BoundDialog
{
    Q_OBJECT
public:
    Settings_General(GeneralOptions &options, const std::string &programFolder,
        std::function<void()> writeConfig, QWidget *parent = nullptr);

    int midiFileCount() const;
    // The program folder, "/" and the chosen file's name (empty when none is chosen).
    std::string midiFilePath() const;
    std::string midiPrevToolTip() const;
    void setMidiPrevToolTip(const std::string &text);
    void setMidiPrevHandler(std::function<void()> handler);

    void Form_Load();
    void MidiPrev_Click();

    WrappingCheckBox *ShowLCDOnMouse;
    WrappingCheckBox *AlternateLCDData;
    WrappingCheckBox *ShowLCDOnAlarm;
    WrappingCheckBox *ScrollMSGOnAlarm;
    WrappingCheckBox *AllowSnooze;
    QComboBox *SnoozeTime;
    WrappingCheckBox *LimitAlarmTime;
    QComboBox *AlarmDuration;
    WrappingCheckBox *PlayMidis;
    QLabel *MidiPrev;
    QListWidget *MidiList;
    std::array<QRadioButton *, 2> TimeFormat;
    QPushButton *Cancel;
    QPushButton *OK;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void bindFields();
    void setFocusOrder();

    GeneralOptions &m_options;
    std::string m_programFolder;
    std::function<void()> m_midiPrevHandler;
    std::vector<std::string> m_midiFiles;
};
