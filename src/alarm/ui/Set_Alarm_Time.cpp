#include "Set_Alarm_Time.h"

#include "ActiveWindowTracker.h"
#include "AlarmChecks.h"
#include "AlarmRefill.h"
#include "DialogLook.h"
#include "TwipsGeometry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace DialogLook;

namespace {

const char *const kErrorTitle = "Error";

// The check box holds 0, 1 or 2 (grey); Qt numbers its grey state 1 and its checked state 2.
Qt::CheckState checkStateOf(int16_t value)
{
    if (value == 0)
        return Qt::Unchecked;
    return value == 2 ? Qt::PartiallyChecked : Qt::Checked;
}

int16_t valueOf(Qt::CheckState state)
{
    if (state == Qt::Unchecked)
        return 0;
    return state == Qt::PartiallyChecked ? 2 : 1;
}

QLineEdit *makeField(QWidget *parent, int left)
{
    auto *box = new QLineEdit(parent);
    box->setMaxLength(static_cast<int>(kAlarmFieldLimit));
    box->setAlignment(Qt::AlignCenter);
    box->setTextMargins(0, 0, 0, 0);
    setBoxColours(box);
    placeTwips(box, left, 240, 310, 285);
    return box;
}

} // namespace

Set_Alarm_Time::Set_Alarm_Time(AlarmEntry &entry, AlarmStrings &strings,
    const GeneralOptions &options, MessageBoxService &messageBox, std::function<void()> writeConfig,
    QWidget *parent)
    : QWidget(parent)
    , m_entry(entry)
    , m_strings(strings)
    , m_options(options)
    , m_messageBox(messageBox)
    , m_writeConfig(std::move(writeConfig))
    , m_activeWindows(new ActiveWindowTracker(this))
{
    setUpDialogWindow(this, QStringLiteral(" Set Alarm"), 4485, 2190);
    createControls();
    showValues();
    connectControls();
    setFocusOrder();
    takeSnapshot(); // so that a Cancel before the first activation keeps these values
}

void Set_Alarm_Time::createControls()
{
    QFrame *outer = makeFrame(this, 120, 50, 4245, 1140);
    addTopLine(outer, 4200);
    makePicture(outer, "alarm_time", 75, 300, 480);

    QFrame *date = makeFrame(outer, 600, 120, 1450, 860);
    makeLabel(date, QStringLiteral("/"), 450, 285, 135, 255);
    makeLabel(date, QStringLiteral("/"), 920, 285, 135, 255);
    makeLabel(date, QStringLiteral(" DD    MM     YY"), 120, 550, 1455, 255);
    DateDay = makeField(date, 120);
    DateMth = makeField(date, 570);
    DateYr = makeField(date, 1020);

    SetTime = makeFrame(outer, 2040, 120, 1450, 860);
    for (const int left : { 470, 920 }) {
        QLabel *colon = makeLabel(SetTime, QStringLiteral(":"), left, 275, 135, 255);
        QFont bold = colon->font();
        bold.setBold(true);
        colon->setFont(bold);
    }
    makeLabel(SetTime, QStringLiteral(" HR    Min    Sec"), 120, 550, 1455, 255);
    TimeHR = makeField(SetTime, 120);
    TimeMin = makeField(SetTime, 570);
    TimeSec = makeField(SetTime, 1020);

    // The pair must be able to show "neither", which Qt's own exclusivity never allows; the
    // group keeps one selected while the user clicks, and showAmPm lifts it to clear both.
    m_amPmGroup = new QButtonGroup(this);
    AMPMTime[0] = new QRadioButton(QStringLiteral("AM"), outer);
    AMPMTime[1] = new QRadioButton(QStringLiteral("PM"), outer);
    placeTwips(AMPMTime[0], 3600, 200, 550, 255);
    placeTwips(AMPMTime[1], 3600, 450, 550, 255);
    m_amPmGroup->addButton(AMPMTime[0], 0);
    m_amPmGroup->addButton(AMPMTime[1], 1);

    DailyAlarm = new QCheckBox(this);
    placeTwips(DailyAlarm, 330, 1320, 255, 195);
    QPalette blue = DailyAlarm->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 192));
    DailyAlarm->setPalette(blue);
    DailyAlarm->setAutoFillBackground(true);
    QLabel *dailyText
        = makeLabel(this, QStringLiteral("Don't use date, set off alarm this time everyday..."),
            600, 1320, 3735, 375);
    dailyText->setWordWrap(true);

    // Without a QDialog around them the buttons are never pressed by Enter.
    Cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    OK = new QPushButton(QStringLiteral("&OK"), this);
    placeTwips(Cancel, 1245, 1680, 1500, 375);
    placeTwips(OK, 2865, 1680, 1500, 375);
}

void Set_Alarm_Time::connectField(QLineEdit *box, std::string &field)
{
    // The record is 8-bit Latin-1 like the settings file; a character outside Latin-1 is
    // stored as '?'.
    connect(box, &QLineEdit::textChanged, this,
        [&field](const QString &text) { field = text.toLatin1().toStdString(); });
}

void Set_Alarm_Time::connectControls()
{
    connectField(DateDay, m_entry.DateDay);
    connectField(DateMth, m_entry.DateMth);
    connectField(DateYr, m_entry.DateYr);
    connectField(TimeHR, m_entry.TimeHR);
    connectField(TimeMin, m_entry.TimeMin);
    connectField(TimeSec, m_entry.TimeSec);
    connect(AMPMTime[0], &QRadioButton::toggled, this,
        [this](bool checked) { m_entry.AMSelected = checked; });
    connect(AMPMTime[1], &QRadioButton::toggled, this,
        [this](bool checked) { m_entry.PMSelected = checked; });
    connect(DailyAlarm, &QCheckBox::stateChanged, this,
        [this](int state) { m_entry.DailyAlarm = valueOf(static_cast<Qt::CheckState>(state)); });
    // A grey state comes only from the settings file; the user's clicks toggle on and off.
    connect(DailyAlarm, &QCheckBox::clicked, this, [this] { DailyAlarm->setTristate(false); });
    connect(Cancel, &QPushButton::clicked, this, &Set_Alarm_Time::Cancel_Click);
    connect(OK, &QPushButton::clicked, this, &Set_Alarm_Time::OK_Click);
}

void Set_Alarm_Time::setFocusOrder()
{
    QWidget *order[] = { DateDay, DateMth, DateYr, TimeHR, TimeMin, TimeSec, AMPMTime[0],
        AMPMTime[1], DailyAlarm, Cancel, OK };
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    DateDay->setFocus();
}

void Set_Alarm_Time::showAmPm(bool am, bool pm)
{
    const QSignalBlocker blockAm(AMPMTime[0]);
    const QSignalBlocker blockPm(AMPMTime[1]);
    m_amPmGroup->setExclusive(false);
    AMPMTime[0]->setChecked(am);
    AMPMTime[1]->setChecked(pm);
    m_amPmGroup->setExclusive(true);
}

void Set_Alarm_Time::showValues()
{
    std::string *fields[] = { &m_entry.DateDay, &m_entry.DateMth, &m_entry.DateYr, &m_entry.TimeHR,
        &m_entry.TimeMin, &m_entry.TimeSec };
    QLineEdit *boxes[] = { DateDay, DateMth, DateYr, TimeHR, TimeMin, TimeSec };
    for (size_t i = 0; i < std::size(boxes); ++i) {
        std::string &field = *fields[i];
        field.resize(std::min(field.size(), kAlarmFieldLimit));
        const QSignalBlocker block(boxes[i]);
        boxes[i]->setText(QString::fromLatin1(field));
    }

    // Both chosen cannot be shown by a pair of options; PM is the one that counts.
    if (m_entry.AMSelected && m_entry.PMSelected)
        m_entry.AMSelected = false;
    showAmPm(m_entry.AMSelected, m_entry.PMSelected);

    const Qt::CheckState daily = checkStateOf(m_entry.DailyAlarm);
    m_entry.DailyAlarm = valueOf(daily);
    const QSignalBlocker block(DailyAlarm);
    DailyAlarm->setCheckState(daily);
}

bool Set_Alarm_Time::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && m_activeWindows->comesFromAnotherWindow(this))
        Form_Activate();
    return QWidget::event(event);
}

void Set_Alarm_Time::takeSnapshot()
{
    SavedValues = Snapshot { m_entry.TimeHR, m_entry.TimeMin, m_entry.TimeSec, m_entry.DateDay,
        m_entry.DateMth, m_entry.DateYr, m_entry.AMSelected, m_entry.PMSelected,
        m_entry.DailyAlarm };
}

void Set_Alarm_Time::Form_Activate()
{
    takeSnapshot();

    const bool twelveHour = m_options.twelveHour();
    AMPMTime[0]->setEnabled(twelveHour);
    AMPMTime[1]->setEnabled(twelveHour);
    if (!twelveHour) {
        m_entry.AMSelected = false;
        m_entry.PMSelected = false;
    }
    if (const std::optional<AlarmRefill> refill
        = refillFromAlarmTime(m_strings.AlarmTime, twelveHour)) {
        m_entry.TimeHR = refill->TimeHR;
        m_entry.TimeMin = refill->TimeMin;
        m_entry.TimeSec = refill->TimeSec;
        if (refill->choice != AmPmChoice::Unchanged) {
            m_entry.AMSelected = refill->choice == AmPmChoice::AM;
            m_entry.PMSelected = refill->choice == AmPmChoice::PM;
        }
    }
    showValues();
}

void Set_Alarm_Time::Cancel_Click()
{
    m_entry.TimeHR = SavedValues.TimeHR;
    m_entry.TimeMin = SavedValues.TimeMin;
    m_entry.TimeSec = SavedValues.TimeSec;
    m_entry.DateDay = SavedValues.DateDay;
    m_entry.DateMth = SavedValues.DateMth;
    m_entry.DateYr = SavedValues.DateYr;
    m_entry.AMSelected = SavedValues.AMSelected;
    m_entry.PMSelected = SavedValues.PMSelected;
    m_entry.DailyAlarm = SavedValues.DailyAlarm;
    showValues();
    hide();
}

void Set_Alarm_Time::OK_Click()
{
    const AlarmOkOutcome outcome = checkAlarmOk(m_entry, m_strings);
    showValues(); // the padding shows in the boxes, whatever the outcome
    if (!outcome.refusal.empty()) {
        m_messageBox.showCritical(outcome.refusal, kErrorTitle);
        return;
    }
    m_writeConfig();
    hide();
}

void Set_Alarm_Time::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Cancel_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Set_Alarm_Time::closeEvent(QCloseEvent *event)
{
    // The dialog holds the alarm for the whole run: closing it only cancels and hides it.
    event->ignore();
    Cancel_Click();
}
