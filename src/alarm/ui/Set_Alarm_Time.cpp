/*
 * Builds the alarm time dialog and keeps its controls and the shared AlarmEntry in step. The entry
 * holds the values and the controls show them through the bindings made in bindFields().
 * activated() renews the entry from the stored alarm time and the current time format, and
 * accepted() runs the OK checks on it. Both change the entry first and call showValues()
 * afterwards, so that the boxes follow.
 */
#include "Set_Alarm_Time.h"

#include "AlarmChecks.h"
#include "AlarmRefill.h"
#include "DialogLook.h"
#include "TwipsGeometry.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <iterator>

using namespace DialogLook;

namespace {

const char *const kErrorTitle = "Error";

QLineEdit *makeField(QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    // QLineEdit applies this limit to text set by code as well as to typing, so a longer value
    // from the entry would show cut off.
    box->setMaxLength(static_cast<int>(kAlarmFieldLimit));
    box->setAlignment(Qt::AlignCenter);
    box->setTextMargins(0, 0, 0, 0);
    setBoxColours(box);
    return box;
}

QLabel *makeBoldLabel(QWidget *parent, const QString &text)
{
    QLabel *label = makeLabel(parent, text);
    // Starts from the font the label already has, so that only the weight differs from the other
    // labels.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

Set_Alarm_Time::Set_Alarm_Time(AlarmEntry &entry, AlarmStrings &strings,
    const GeneralOptions &options, MessageBoxService &messageBox, std::function<void()> writeConfig,
    QWidget *parent)
    : BoundDialog(std::move(writeConfig), parent)
    , m_entry(entry)
    , m_strings(strings)
    , m_options(options)
    , m_messageBox(messageBox)
{
    setUpDialogWindow(this, QStringLiteral(" Set Alarm"), 4485, 2190);
    // The order of these calls matters: the later ones use the control pointers assigned here, and
    // showValues() needs the bindings that bindFields() registers.
    createControls();
    bindFields();
    showValues();
    connectButtons(Cancel, OK);
    setFocusOrder();
}

void Set_Alarm_Time::createControls()
{
    // Each control is given a parent, and Qt deletes children with their parent, so the raw
    // pointers need no delete.
    QFrame *outer = makeFrame(this);
    addTopLine(outer, 4200);
    QLabel *picture = makePicture(outer, "alarm_time");

    QFrame *date = makeFrame(outer);
    QLabel *dateSlash1 = makeLabel(date, QStringLiteral("/"));
    QLabel *dateSlash2 = makeLabel(date, QStringLiteral("/"));
    QLabel *dateUnits = makeLabel(date, QStringLiteral(" DD    MM     YY"));
    DateDay = makeField(date);
    DateMth = makeField(date);
    DateYr = makeField(date);

    SetTime = makeFrame(outer);
    QLabel *timeColon1 = makeBoldLabel(SetTime, QStringLiteral(":"));
    QLabel *timeColon2 = makeBoldLabel(SetTime, QStringLiteral(":"));
    QLabel *timeUnits = makeLabel(SetTime, QStringLiteral(" HR    Min    Sec"));
    TimeHR = makeField(SetTime);
    TimeMin = makeField(SetTime);
    TimeSec = makeField(SetTime);

    // Radio buttons with the same parent exclude each other in Qt, so choosing one clears the
    // other. Index 0 is AM and index 1 is PM; bindFields() and activated() rely on that.
    AMPMTime[0] = new QRadioButton(QStringLiteral("AM"), outer);
    AMPMTime[1] = new QRadioButton(QStringLiteral("PM"), outer);

    DailyAlarm = new QCheckBox(this);
    setDarkBlueBackground(DailyAlarm);
    QLabel *dailyText
        = makeLabel(this, QStringLiteral("Don't use date, set off alarm this time everyday..."));
    dailyText->setWordWrap(true);

    Cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    OK = new QPushButton(QStringLiteral("&OK"), this);

    // Positions are relative to each control's own parent. DateDay at 120 lies in the date frame
    // at 600, which lies in the outer frame at 120, so it starts 840 twips from the dialog's left
    // edge.
    placeAllTwips({
        { outer, 120, 50, 4245, 1140 },
        { picture, 75, 300, 480, 480 },
        { date, 600, 120, 1450, 860 },
        { DateDay, 120, 240, 310, 285 },
        { DateMth, 570, 240, 310, 285 },
        { DateYr, 1020, 240, 310, 285 },
        { dateSlash1, 450, 285, 135, 255 },
        { dateSlash2, 920, 285, 135, 255 },
        { dateUnits, 120, 550, 1455, 255 },
        { SetTime, 2040, 120, 1450, 860 },
        { TimeHR, 120, 240, 310, 285 },
        { TimeMin, 570, 240, 310, 285 },
        { TimeSec, 1020, 240, 310, 285 },
        { timeColon1, 470, 275, 135, 255 },
        { timeColon2, 920, 275, 135, 255 },
        { timeUnits, 120, 550, 1455, 255 },
        { AMPMTime[0], 3600, 200, 550, 255 },
        { AMPMTime[1], 3600, 450, 550, 255 },
        { DailyAlarm, 330, 1320, 255, 195 },
        { dailyText, 600, 1320, 3735, 375 },
        { Cancel, 1245, 1680, 1500, 375 },
        { OK, 2865, 1680, 1500, 375 },
    });
}

// The order of the snapshot that Cancel puts back.
void Set_Alarm_Time::bindFields()
{
    DialogFields &f = fields();
    f.text(TimeHR, m_entry.TimeHR);
    f.text(TimeMin, m_entry.TimeMin);
    f.text(TimeSec, m_entry.TimeSec);
    f.text(DateDay, m_entry.DateDay);
    f.text(DateMth, m_entry.DateMth);
    f.text(DateYr, m_entry.DateYr);
    // Both flags may be false at once, which is how activated() leaves them in 24-hour mode.
    f.optionPair(AMPMTime, m_entry.AMSelected, m_entry.PMSelected);
    f.checkBox(DailyAlarm, m_entry.DailyAlarm);
}

void Set_Alarm_Time::setFocusOrder()
{
    QWidget *order[] = { DateDay, DateMth, DateYr, TimeHR, TimeMin, TimeSec, AMPMTime[0],
        AMPMTime[1], DailyAlarm, Cancel, OK };
    // setTabOrder links two widgets at a time, so the chain is built from neighbouring pairs, and
    // the array's order is the Tab order.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    DateDay->setFocus();
}

// Refills the time fields from the stored alarm. "19:05:00" comes back as hour 7 with PM in
// 12-hour mode, and as hour 19 with neither option in 24-hour mode. When no alarm time is set, the
// time fields stay as they are.
void Set_Alarm_Time::activated()
{
    // Read again on each activation, so a time format changed since the last one takes effect
    // here.
    const bool twelveHour = m_options.twelveHour();
    AMPMTime[0]->setEnabled(twelveHour);
    AMPMTime[1]->setEnabled(twelveHour);
    // A PM left over from 12-hour mode would make checkAlarmOk refuse hours above 12 and
    // BuildAlarmTime add 12 to the smaller ones, and the disabled buttons would give the user no
    // way to clear it.
    if (!twelveHour) {
        m_entry.AMSelected = false;
        m_entry.PMSelected = false;
    }
    if (const std::optional<AlarmRefill> refill
        = refillFromAlarmTime(m_strings.AlarmTime, twelveHour)) {
        m_entry.TimeHR = refill->TimeHR;
        m_entry.TimeMin = refill->TimeMin;
        m_entry.TimeSec = refill->TimeSec;
        // The choice stays Unchanged in 24-hour mode, where both flags have just been cleared.
        if (refill->choice != AmPmChoice::Unchanged) {
            m_entry.AMSelected = refill->choice == AmPmChoice::AM;
            m_entry.PMSelected = refill->choice == AmPmChoice::PM;
        }
    }
    showValues();
}

bool Set_Alarm_Time::accepted()
{
    // The checks work directly on the shared entry and strings, so on success the new AlarmTime is
    // already stored when this method returns true.
    const AlarmOkOutcome outcome = checkAlarmOk(m_entry, m_strings);
    showValues(); // the padding shows in the boxes, whatever the outcome
    if (outcome.refusal.empty())
        return true;
    // At most one message appears for each OK, since checkAlarmOk stops at the first refusal.
    m_messageBox.showCritical(outcome.refusal, kErrorTitle);
    return false;
}
