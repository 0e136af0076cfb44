#include "Settings_General.h"

#include "AlarmMusic.h"
#include "MidiFiles.h"
#include "Resources.h"
#include "TwipsGeometry.h"
#include "WrappingCheckBox.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <iterator>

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
const char *const kAllowSnoozeCaption = "Allow Snooze                      seconds ";
const char *const kLimitAlarmTimeCaption = "Limit alarm time                    seconds ";
const char *const kPlayMidisCaption = "Play midi music when alarm goes off";
const char *const kTwentyFourHourCaption = "24Hr";
const char *const kTwelveHourCaption = "12Hr";
const char *const kCancelCaption = "&Cancel";
const char *const kOKCaption = "&OK";
const char *const kComboDesignText = "100";

const QColor kLightGrey(192, 192, 192);

constexpr int kClientLeftTwips = 45;
constexpr int kClientTopTwips = 315;
constexpr int kClientWidthTwips = 3375;
constexpr int kClientHeightTwips = 5340;
constexpr int kListEntries = 999;
constexpr int kSnoozeTimeStart = 300; // shows "301"
constexpr int kAlarmDurationStart = 59; // shows "60"

// "MS Sans Serif" 8 pt is the design font. Linux desktops lack it, so Liberation Sans stands in
// at the same pixel height (8 pt at 96 dpi is 11 pixels), which keeps every caption in its box.
QFont designFont()
{
    QFont font;
    font.setFamilies({ QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans") });
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(10);
    return font;
}

int16_t checkBoxValue(Qt::CheckState state)
{
    switch (state) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

// The greyed state 2 comes only from a hand-edited settings file; the user's clicks then go on
// between clear and checked only.
void showCheckBoxValue(WrappingCheckBox *box, int16_t value)
{
    box->setTristate(value == 2);
    box->setCheckState(value == 2 ? Qt::PartiallyChecked
            : value == 1          ? Qt::Checked
                                  : Qt::Unchecked);
}

// The two options may both be clear (a file saved in a state where neither was chosen), which
// exclusive radio buttons allow only while their exclusivity is off.
void showOptionPair(const std::array<QRadioButton *, 2> &buttons, bool first, bool second)
{
    for (QRadioButton *button : buttons)
        button->setAutoExclusive(false);
    buttons[0]->setChecked(first);
    buttons[1]->setChecked(second);
    for (QRadioButton *button : buttons)
        button->setAutoExclusive(true);
}

} // namespace

Settings_General::Settings_General(GeneralOptions &options, const std::string &programFolder,
    std::function<void()> writeConfig, QWidget *parent)
    : QDialog(parent)
    , m_options(options)
    , m_programFolder(programFolder)
    , m_writeConfig(std::move(writeConfig))
{
    setUpWindow();
    createControls();
    setFocusOrder();
    Form_Load();
    connectControls();
}

void Settings_General::setUpWindow()
{
    // A tool window keeps the dialog off the task bar; the hints leave only the close button.
    setWindowFlags(
        Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowTitle(QString::fromLatin1(kCaption));
    setFont(designFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kLightGrey);
    colours.setColor(QPalette::Button, kLightGrey);
    setPalette(colours);
    setAutoFillBackground(true);
    setGeometry(twipsToPixels(kClientLeftTwips), twipsToPixels(kClientTopTwips),
        twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
    setFixedSize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
}

void Settings_General::createControls()
{
    m_generalFrame = new QGroupBox(QString::fromLatin1(kGeneralFrameCaption), this);
    placeTwips(m_generalFrame, 120, 50, 3135, 4650);

    const auto checkBox = [this](const char *caption, int left, int top, int width, int height) {
        auto *box = new WrappingCheckBox(QString::fromLatin1(caption), m_generalFrame);
        box->setCheckState(Qt::Checked);
        placeTwips(box, left, top, width, height);
        return box;
    };
    ShowLCDOnMouse = checkBox(kShowLCDOnMouseCaption, 120, 240, 2955, 400);
    AlternateLCDData = checkBox(kAlternateLCDDataCaption, 150, 720, 2400, 400);

    m_picture = new QLabel(m_generalFrame);
    m_picture->setPixmap(QPixmap::fromImage(loadPicture("settings_small")));
    placeTwips(m_picture, 2520, 630, 240, 240);

    ShowLCDOnAlarm = checkBox(kShowLCDOnAlarmCaption, 150, 1320, 2865, 200);
    ScrollMSGOnAlarm = checkBox(kScrollMSGOnAlarmCaption, 150, 1680, 2865, 450);
    AllowSnooze = checkBox(kAllowSnoozeCaption, 150, 2250, 2850, 200);

    const auto comboBox = [this](int left, int top, int width, int height) {
        auto *box = new QComboBox(m_generalFrame);
        box->setEditable(true);
        // The list only offers entries; typing neither completes nor adds one.
        box->setCompleter(nullptr);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setEditText(QString::fromLatin1(kComboDesignText));
        placeTwips(box, left, top, width, height);
        return box;
    };
    SnoozeTime = comboBox(1600, 2205, 675, 315);
    LimitAlarmTime = checkBox(kLimitAlarmTimeCaption, 150, 2685, 2900, 200);
    AlarmDuration = comboBox(1600, 2640, 675, 315);
    PlayMidis = checkBox(kPlayMidisCaption, 150, 3125, 2865, 195);

    MidiPrev = new QLabel(m_generalFrame);
    MidiPrev->setPixmap(QPixmap::fromImage(loadPicture("midiprev")));
    // The MIDI music state lives in this tool tip; the alarm music owns its texts.
    MidiPrev->setToolTip(QString::fromLatin1(kClickToPlay));
    MidiPrev->installEventFilter(this);
    placeTwips(MidiPrev, 120, 3375, 240, 240);

    MidiList = new QListWidget(m_generalFrame);
    MidiList->setSelectionMode(QAbstractItemView::SingleSelection);
    placeTwips(MidiList, 750, 3375, 2250, 480);

    m_optionFrame = new QFrame(m_generalFrame);
    placeTwips(m_optionFrame, 150, 3840, 2850, 615);
    TimeFormat[0] = new QRadioButton(QString::fromLatin1(kTwentyFourHourCaption), m_optionFrame);
    placeTwips(TimeFormat[0], 720, 275, 735, 195);
    TimeFormat[1] = new QRadioButton(QString::fromLatin1(kTwelveHourCaption), m_optionFrame);
    placeTwips(TimeFormat[1], 1560, 275, 735, 195);
    TimeFormat[0]->setChecked(true);

    // The dividing line lies over the top of the option frame, so it goes above it.
    m_line = new QFrame(m_generalFrame);
    m_line->setFrameShape(QFrame::HLine);
    m_line->setFrameShadow(QFrame::Sunken);
    placeTwips(m_line, 120, 3855, 2895, 135);

    const auto button = [this](const char *caption, int left) {
        auto *pushButton = new QPushButton(QString::fromLatin1(caption), this);
        // No default button: Enter presses nothing.
        pushButton->setAutoDefault(false);
        pushButton->setDefault(false);
        placeTwips(pushButton, left, 4860, 1500, 375);
        return pushButton;
    };
    Cancel = button(kCancelCaption, 120);
    OK = button(kOKCaption, 1775);
}

void Settings_General::setFocusOrder()
{
    QWidget *const order[] = { ShowLCDOnMouse, AlternateLCDData, ShowLCDOnAlarm, ScrollMSGOnAlarm,
        AllowSnooze, SnoozeTime, LimitAlarmTime, AlarmDuration, PlayMidis, MidiList, TimeFormat[0],
        TimeFormat[1], Cancel, OK };
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void Settings_General::connectCheckBox(WrappingCheckBox *box, int16_t &field)
{
    connect(box, &QCheckBox::stateChanged, this, [box, &field](int state) {
        field = checkBoxValue(static_cast<Qt::CheckState>(state));
        if (state != Qt::PartiallyChecked)
            box->setTristate(false);
    });
}

void Settings_General::connectComboBox(QComboBox *box, int16_t &field)
{
    connect(box, &QComboBox::currentIndexChanged, this,
        [&field](int index) { field = static_cast<int16_t>(index); });
    // Typed text chooses no entry, whatever it reads.
    connect(box->lineEdit(), &QLineEdit::textEdited, this, [box](const QString &text) {
        if (box->currentIndex() < 0)
            return;
        const int cursor = box->lineEdit()->cursorPosition();
        box->setCurrentIndex(-1);
        box->setEditText(text);
        box->lineEdit()->setCursorPosition(cursor);
    });
}

void Settings_General::connectControls()
{
    connectCheckBox(ShowLCDOnMouse, m_options.ShowLCDOnMouse);
    connectCheckBox(AlternateLCDData, m_options.AlternateLCDData);
    connectCheckBox(ShowLCDOnAlarm, m_options.ShowLCDOnAlarm);
    connectCheckBox(ScrollMSGOnAlarm, m_options.ScrollMSGOnAlarm);
    connectCheckBox(AllowSnooze, m_options.AllowSnooze);
    connectCheckBox(LimitAlarmTime, m_options.LimitAlarmTime);
    connectCheckBox(PlayMidis, m_options.PlayMidis);
    connectComboBox(SnoozeTime, m_options.SnoozeTime);
    connectComboBox(AlarmDuration, m_options.AlarmDuration);
    connect(MidiList, &QListWidget::currentRowChanged, this,
        [this](int row) { m_options.MidiList = static_cast<int16_t>(row); });
    connect(TimeFormat[0], &QRadioButton::toggled, this,
        [this](bool checked) { m_options.TimeFormat24 = checked; });
    connect(TimeFormat[1], &QRadioButton::toggled, this,
        [this](bool checked) { m_options.TimeFormat12 = checked; });
    connect(Cancel, &QPushButton::clicked, this, &Settings_General::Cancel_Click);
    connect(OK, &QPushButton::clicked, this, &Settings_General::OK_Click);
}

void Settings_General::showValues()
{
    // The record already holds these values; the controls' signals must not write back the
    // in-between states that filling them passes through.
    const QSignalBlocker blockers[] = { QSignalBlocker(ShowLCDOnMouse),
        QSignalBlocker(AlternateLCDData), QSignalBlocker(ShowLCDOnAlarm),
        QSignalBlocker(ScrollMSGOnAlarm), QSignalBlocker(AllowSnooze), QSignalBlocker(SnoozeTime),
        QSignalBlocker(LimitAlarmTime), QSignalBlocker(AlarmDuration), QSignalBlocker(PlayMidis),
        QSignalBlocker(MidiList), QSignalBlocker(TimeFormat[0]), QSignalBlocker(TimeFormat[1]) };
    showCheckBoxValue(ShowLCDOnMouse, m_options.ShowLCDOnMouse);
    showCheckBoxValue(AlternateLCDData, m_options.AlternateLCDData);
    showCheckBoxValue(ShowLCDOnAlarm, m_options.ShowLCDOnAlarm);
    showCheckBoxValue(ScrollMSGOnAlarm, m_options.ScrollMSGOnAlarm);
    showCheckBoxValue(AllowSnooze, m_options.AllowSnooze);
    SnoozeTime->setCurrentIndex(m_options.SnoozeTime);
    showCheckBoxValue(LimitAlarmTime, m_options.LimitAlarmTime);
    AlarmDuration->setCurrentIndex(m_options.AlarmDuration);
    showCheckBoxValue(PlayMidis, m_options.PlayMidis);
    MidiList->setCurrentRow(m_options.MidiList);
    showOptionPair(TimeFormat, m_options.TimeFormat24, m_options.TimeFormat12);
}

int Settings_General::midiFileCount() const
{
    return static_cast<int>(m_midiFiles.size());
}

std::string Settings_General::midiFilePath() const
{
    const int row = m_options.MidiList;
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

void Settings_General::Cancel_Click()
{
    m_options = SavedValues;
    showValues();
    hide();
}

void Settings_General::Form_Activate()
{
    SavedValues = m_options;
}

void Settings_General::Form_Load()
{
    m_midiFiles = listMidiFiles(m_programFolder);
    for (const std::string &name : m_midiFiles)
        MidiList->addItem(QFile::decodeName(QByteArray::fromStdString(name)));
    MidiList->setCurrentRow(m_midiFiles.empty() ? -1 : 0);

    for (int number = 1; number <= kListEntries; ++number) {
        SnoozeTime->addItem(QString::number(number));
        AlarmDuration->addItem(QString::number(number));
    }
    SnoozeTime->setCurrentIndex(kSnoozeTimeStart);
    AlarmDuration->setCurrentIndex(kAlarmDurationStart);

    // The controls now hold the design defaults; the record starts from them.
    m_options.ShowLCDOnMouse = checkBoxValue(ShowLCDOnMouse->checkState());
    m_options.AlternateLCDData = checkBoxValue(AlternateLCDData->checkState());
    m_options.ShowLCDOnAlarm = checkBoxValue(ShowLCDOnAlarm->checkState());
    m_options.ScrollMSGOnAlarm = checkBoxValue(ScrollMSGOnAlarm->checkState());
    m_options.AllowSnooze = checkBoxValue(AllowSnooze->checkState());
    m_options.SnoozeTime = static_cast<int16_t>(SnoozeTime->currentIndex());
    m_options.LimitAlarmTime = checkBoxValue(LimitAlarmTime->checkState());
    m_options.AlarmDuration = static_cast<int16_t>(AlarmDuration->currentIndex());
    m_options.PlayMidis = checkBoxValue(PlayMidis->checkState());
    m_options.MidiList = static_cast<int16_t>(MidiList->currentRow());
    m_options.TimeFormat24 = TimeFormat[0]->isChecked();
    m_options.TimeFormat12 = TimeFormat[1]->isChecked();
}

void Settings_General::OK_Click()
{
    if (m_writeConfig)
        m_writeConfig();
    hide();
}

void Settings_General::MidiPrev_Click()
{
    if (m_midiPrevHandler)
        m_midiPrevHandler();
}

bool Settings_General::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

bool Settings_General::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == MidiPrev && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton
            && MidiPrev->rect().contains(mouse->position().toPoint())) {
            MidiPrev_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The rest of the program reads the settings from this dialog for the whole run, so closing it
// only does what Cancel does.
void Settings_General::closeEvent(QCloseEvent *event)
{
    Cancel_Click();
    event->ignore();
}

// Esc comes here.
void Settings_General::reject()
{
    Cancel_Click();
}
