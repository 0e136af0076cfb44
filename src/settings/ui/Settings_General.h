#pragma once

#include "GeneralOptions.h"

#include <QDialog>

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
// is written into the record at once, so the clock and the alarm see it before OK. Created
// hidden at start-up and afterwards only shown and hidden; the close button acts as Cancel.
class Settings_General : public QDialog
{
    Q_OBJECT
public:
    Settings_General(GeneralOptions &options, const std::string &programFolder,
        std::function<void()> writeConfig, QWidget *parent = nullptr);

    // Puts the record's values into the controls, after the settings file was read into it.
    void showValues();

    int midiFileCount() const;
    // The program folder, "/" and the chosen file's name (empty when none is chosen).
    std::string midiFilePath() const;
    std::string midiPrevToolTip() const;
    void setMidiPrevToolTip(const std::string &text);
    void setMidiPrevHandler(std::function<void()> handler);

    void Cancel_Click();
    void Form_Activate();
    void Form_Load();
    void OK_Click();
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
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void createControls();
    void setUpWindow();
    void connectControls();
    void setFocusOrder();
    void connectCheckBox(WrappingCheckBox *box, int16_t &field);
    void connectComboBox(QComboBox *box, int16_t &field);

    GeneralOptions &m_options;
    std::string m_programFolder;
    std::function<void()> m_writeConfig;
    std::function<void()> m_midiPrevHandler;
    std::vector<std::string> m_midiFiles;
    GeneralOptions SavedValues;

    QGroupBox *m_generalFrame;
    QLabel *m_picture;
    QFrame *m_line;
    QFrame *m_optionFrame;
};
