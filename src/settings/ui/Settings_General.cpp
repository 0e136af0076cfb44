/*
 * Builds the general settings dialog and ties its controls to the fields of one GeneralOptions
 * record. The constructor's order matters: the controls must exist before they are chained for the
 * Tab key and bound, and the lists are filled before the starting values are shown. Loading resets
 * the record, so values from the settings file have to be applied after construction. A row of
 * MidiList, an index into m_midiFiles and the stored MidiList number are one and the same
 * position. A click on the picture MidiPrev runs through the event filter to a handler set from
 * outside.
 */
#include "Settings_General.h"

#include "AlarmMusic.h"
#include "DialogLook.h"
#include "MidiFiles.h"
#include "TwipsGeometry.h"
#include "WrappingCheckBox.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <iterator>

using namespace DialogLook;

namespace {

const char *const kCaption = " Settings...";
const char *const kGeneralFrameCaption = "General ";
const char *const kShowLCDOnMouseCaption
    = "Show Clock when mouse pointer hovers over icon in system tray";
const char *const kAlternateLCDDataCaption
    = "Alternate showing of date, time and alarm time on LCD";
const char *const kShowLCDOnAlarmCaption = "Show Clock when alarm goes off...";
const char *const kScrollMSGOnAlarmCaption
    = "Scroll message on top line of LCD when alarm goes off...";
// The run of blanks makes room for the combo box laid over the caption: SnoozeTime covers 1600 to
// 2275 twips of a check box that reaches from 150 to 3000. The next caption does the same for
// AlarmDuration.
const char *const kAllowSnoozeCaption = "Allow Snooze                      seconds ";
const char *const kLimitAlarmTimeCaption = "Limit alarm time                    seconds ";
const char *const kPlayMidisCaption = "Play midi music when alarm goes off";
const char *const kTwentyFourHourCaption = "24Hr";
const char *const kTwelveHourCaption = "12Hr";
const char *const kCancelCaption = "&Cancel";
const char *const kOKCaption = "&OK";
const char *const kComboDesignText = "100";

constexpr int kClientWidthTwips = 3375;
constexpr int kClientHeightTwips = 5340;
// The reader of the settings file accepts positions up to 998, the last of these 999 entries, so
// the two limits must change together.
constexpr int kListEntries = 999;
constexpr int kSnoozeTimeStart = 300; // shows "301"
constexpr int kAlarmDurationStart = 59; // shows "60"

QComboBox *makeNumberBox(QWidget *parent)
{
    auto *box = new QComboBox(parent);
    // This has to come first: the completer and the edit text belong to the line edit that it
    // creates.
    box->setEditable(true);
    // The list only offers entries; typing neither completes nor adds one.
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setEditText(QString::fromLatin1(kComboDesignText));
    return box;
}

QPushButton *makeButton(QWidget *parent, const char *caption)
{
    auto *button = new QPushButton(QString::fromLatin1(caption), parent);
    // Qt makes push buttons in a dialog auto-default, and Enter would then press one of them.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// options is held by reference and must outlive the dialog, while the folder name is copied.
Settings_General::Settings_General(GeneralOptions &options, const std::string &programFolder,
    std::function<void()> writeConfig, QWidget *parent)
    : BoundDialog(std::move(writeConfig), parent)
    , m_options(options)
    , m_programFolder(programFolder)
{
    setUpDialogWindow(this, QString::fromLatin1(kCaption), kClientWidthTwips, kClientHeightTwips);
    createControls();
    setFocusOrder();
    bindFields();
    Form_Load();
    connectButtons(Cancel, OK);
}

void Settings_General::createControls()
{
    auto *general = new QGroupBox(QString::fromLatin1(kGeneralFrameCaption), this);
    const auto checkBox = [general](const char *caption) {
        return new WrappingCheckBox(QString::fromLatin1(caption), general);
    };
    ShowLCDOnMouse = checkBox(kShowLCDOnMouseCaption);
    AlternateLCDData = checkBox(kAlternateLCDDataCaption);
    QLabel *picture = makePicture(general, "settings_small");
    ShowLCDOnAlarm = checkBox(kShowLCDOnAlarmCaption);
    ScrollMSGOnAlarm = checkBox(kScrollMSGOnAlarmCaption);
    AllowSnooze = checkBox(kAllowSnoozeCaption);
    // Made after AllowSnooze, so Qt stacks it above the check box it overlaps; made earlier, it
    // would lie underneath. AlarmDuration follows LimitAlarmTime for the same reason.
    SnoozeTime = makeNumberBox(general);
    LimitAlarmTime = checkBox(kLimitAlarmTimeCaption);
    AlarmDuration = makeNumberBox(general);
    PlayMidis = checkBox(kPlayMidisCaption);

    MidiPrev = makePicture(general, "midiprev");
    // The MIDI music state lives in this tool tip; the alarm music owns its texts.
    MidiPrev->setToolTip(QString::fromLatin1(kClickToPlay));
    // A QLabel has no click signal, so its mouse events are watched in eventFilter.
    MidiPrev->installEventFilter(this);
    MidiList = new QListWidget(general);
    MidiList->setSelectionMode(QAbstractItemView::SingleSelection);

    QFrame *options = makeFrame(general);
    TimeFormat[0] = new QRadioButton(QString::fromLatin1(kTwentyFourHourCaption), options);
    TimeFormat[1] = new QRadioButton(QString::fromLatin1(kTwelveHourCaption), options);
    // The dividing line lies over the top of the option frame, so it goes above it.
    auto *line = new QFrame(general);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    Cancel = makeButton(this, kCancelCaption);
    OK = makeButton(this, kOKCaption);

    // Places count from each control's parent: Cancel from the dialog's corner, SnoozeTime from
    // the group box, TimeFormat from the option frame.
    placeAllTwips({
        { general, 120, 50, 3135, 4650 },
        { ShowLCDOnMouse, 120, 240, 2955, 400 },
        { AlternateLCDData, 150, 720, 2400, 400 },
        { picture, 2520, 630, 240, 240 },
        { ShowLCDOnAlarm, 150, 1320, 2865, 200 },
        { ScrollMSGOnAlarm, 150, 1680, 2865, 450 },
        { AllowSnooze, 150, 2250, 2850, 200 },
        { SnoozeTime, 1600, 2205, 675, 315 },
        { LimitAlarmTime, 150, 2685, 2900, 200 },
        { AlarmDuration, 1600, 2640, 675, 315 },
        { PlayMidis, 150, 3125, 2865, 195 },
        { MidiPrev, 120, 3375, 240, 240 },
        { MidiList, 750, 3375, 2250, 480 },
        { line, 120, 3855, 2895, 135 },
        { options, 150, 3840, 2850, 615 },
        { TimeFormat[0], 720, 275, 735, 195 },
        { TimeFormat[1], 1560, 275, 735, 195 },
        { Cancel, 120, 4860, 1500, 375 },
        { OK, 1775, 4860, 1500, 375 },
    });
}

void Settings_General::setFocusOrder()
{
    QWidget *const order[] = { ShowLCDOnMouse, AlternateLCDData, ShowLCDOnAlarm, ScrollMSGOnAlarm,
        AllowSnooze, SnoozeTime, LimitAlarmTime, AlarmDuration, PlayMidis, MidiList, TimeFormat[0],
        TimeFormat[1], Cancel, OK };
    // Each pair starts with the widget the last one ended on, so 14 widgets make one unbroken
    // chain in 13 calls.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// The order of the settings file's lines 1 to 12, which is also the snapshot's.
void Settings_General::bindFields()
{
    DialogFields &f = fields();
    f.checkBox(ShowLCDOnMouse, m_options.ShowLCDOnMouse);
    f.checkBox(AlternateLCDData, m_options.AlternateLCDData);
    f.checkBox(ShowLCDOnAlarm, m_options.ShowLCDOnAlarm);
    f.checkBox(ScrollMSGOnAlarm, m_options.ScrollMSGOnAlarm);
    f.checkBox(AllowSnooze, m_options.AllowSnooze);
    f.position(SnoozeTime, m_options.SnoozeTime);
    f.checkBox(LimitAlarmTime, m_options.LimitAlarmTime);
    f.position(AlarmDuration, m_options.AlarmDuration);
    f.checkBox(PlayMidis, m_options.PlayMidis);
    f.position(MidiList, m_options.MidiList);
    // The two buttons are bound as one field but stand for two lines of the file, 11 and 12.
    f.optionPair(TimeFormat, m_options.TimeFormat24, m_options.TimeFormat12);
}

// Overwrites the caller's record, not a copy, since m_options is a reference. The lists are filled
// first so that the starting positions 300, 59 and 0 have entries to point at.
void Settings_General::Form_Load()
{
    m_midiFiles = listMidiFiles(m_programFolder);
    // Only the shown text is decoded; m_midiFiles keeps the name's original bytes, which
    // midiFilePath needs to name the file exactly.
    for (const std::string &name : m_midiFiles)
        MidiList->addItem(QFile::decodeName(QByteArray::fromStdString(name)));
    for (int number = 1; number <= kListEntries; ++number) {
        SnoozeTime->addItem(QString::number(number));
        AlarmDuration->addItem(QString::number(number));
    }

    // The record's defaults are the controls' design values: every box checked and "24Hr";
    // the positions are the ones the lists start at.
    m_options = GeneralOptions {};
    // With no file to choose, -1 marks an empty choice; otherwise the first name in sorted order
    // is chosen.
    m_options.MidiList = m_midiFiles.empty() ? -1 : 0;
    m_options.SnoozeTime = kSnoozeTimeStart;
    m_options.AlarmDuration = kAlarmDurationStart;
    showValues();
}

int Settings_General::midiFileCount() const
{
    return static_cast<int>(m_midiFiles.size());
}

std::string Settings_General::midiFilePath() const
{
    const int row = m_options.MidiList;
    // Tested before the cast below, which would turn -1 into a huge index. With three files, rows
    // 0 to 2 pass; any other row leaves just the folder and "/".
    const bool chosen = row >= 0 && row < midiFileCount();
    return m_programFolder + "/" + (chosen ? m_midiFiles[static_cast<size_t>(row)] : std::string());
}

std::string Settings_General::midiPrevToolTip() const
{
    return MidiPrev->toolTip().toStdString();
}

void Settings_General::setMidiPrevToolTip(const std::string &text)
{
    MidiPrev->setToolTip(QString::fromStdString(text));
}

void Settings_General::setMidiPrevHandler(std::function<void()> handler)
{
    m_midiPrevHandler = std::move(handler);
}

// Does nothing until a handler has been set.
void Settings_General::MidiPrev_Click()
{
    if (m_midiPrevHandler)
        m_midiPrevHandler();
}

bool Settings_General::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == MidiPrev && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Qt sends the release to the widget that was pressed even if the pointer has left it, so
        // the position test lets the user call off a click by dragging away. Only a completed left
        // click is consumed; other events go on to BoundDialog.
        if (mouse->button() == Qt::LeftButton
            && MidiPrev->rect().contains(mouse->position().toPoint())) {
            MidiPrev_Click();
            return true;
        }
    }
    return BoundDialog::eventFilter(watched, event);
}
