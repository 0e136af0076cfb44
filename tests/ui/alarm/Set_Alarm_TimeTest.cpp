/*
 * Drives the alarm time dialog as a user would, with real key, mouse and activation events, and
 * reads the result from its widgets, the alarm records, the message box and a count of settings
 * writes. The dialog works directly on the fixture's entry and strings, so a test prepares those
 * first and can read edits back from them at once. Making the window active refills the time boxes
 * from the alarm string, so a test that types must wait for the activation first. Tests with a
 * table of rows build a dialog for each row.
 */
#include "Set_Alarm_Time.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Remembers every box instead of showing it.
class RecordingMessageBox : public MessageBoxService
{
public:
    void showCritical(const std::string &text, const std::string &title) override
    {
        shown.emplace_back(text, title);
    }
    // Text first, title second, in the order the boxes were asked for.
    std::vector<std::pair<std::string, std::string>> shown;
};

// A box that, like a real one, takes the activation while it is open.
class ModalMessageBox : public MessageBoxService
{
public:
    void showCritical(const std::string &text, const std::string &) override
    {
        QWidget box;
        // An application-modal window blocks the program's other windows while it is open, so the
        // dialog loses the activation as it would to a real error box.
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        // The result is kept for the test to assert: if the box never became active, the dialog
        // never lost its activation and the later return to it would prove nothing.
        activated = QTest::qWaitForWindowActive(&box);
        shown.push_back(text);
    }
    bool activated = false;
    std::vector<std::string> shown;
};

class SetAlarmTimeTest : public ::testing::Test
{
protected:
    // Call this after the entry, strings and options are set, because showValues fills the widgets
    // from the entry. The callback only counts, so no settings file is involved.
    void makeDialog()
    {
        dialog = std::make_unique<Set_Alarm_Time>(
            entry, strings, options, messageBox, [this] { ++configWrites; });
        dialog->showValues();
    }

    // Shows the dialog and waits for the window system to make it active, as the tray menu's
    // "Time..." does.
    void showActive()
    {
        dialog->show();
        // ASSERT_TRUE can only be used in a function returning void, so this helper has no result.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    void typeInto(QLineEdit *box, const char *text)
    {
        // Key clicks insert at the cursor, so without the clear the text from the last refill
        // would stay in the box, and "24" typed into "07" would not leave "24".
        box->clear();
        QTest::keyClicks(box, QString::fromLatin1(text));
    }

    // Hours, minutes, seconds, the same order as the text lists in the test tables.
    std::vector<std::string> timeTexts() const
    {
        return { dialog->TimeHR->text().toStdString(), dialog->TimeMin->text().toStdString(),
            dialog->TimeSec->text().toStdString() };
    }

    AlarmEntry entry;
    AlarmStrings strings;
    GeneralOptions options;
    RecordingMessageBox messageBox;
    int configWrites = 0;
    // Declared last so that it is destroyed first, while the records and the message box it was
    // built on still exist.
    std::unique_ptr<Set_Alarm_Time> dialog;
};

// Shared by three refusals: letters, a minus sign and a decimal point all count as not whole, so
// "-1" gets this text and not the one about the hours limit.
const char *const kNotWhole = "Invalid time. Hrs, mins & secs must be whole numbers";

// Sets both flags together so that they stay opposite and exactly one format is chosen.
void setTwelveHour(GeneralOptions &options, bool twelveHour)
{
    options.TimeFormat12 = twelveHour;
    options.TimeFormat24 = !twelveHour;
}

} // namespace

TEST_F(SetAlarmTimeTest, ActivationRefillsTheTimeInTheCurrentFormat)
{
    // The alarm string is in 24-hour form. In 12-hour mode 19:30:00 becomes 19 - 12 = 07 with PM,
    // and hour 00 becomes 12 with AM. The last row has no time to refill from, so the boxes keep
    // the entry's 05 and 06 and the empty seconds.
    const struct
    {
        const char *name;
        bool twelveHour;
        const char *AlarmTime;
        std::vector<std::string> texts;
        bool am, pm;
    } rows[] = {
        { "24-hour clears both options", false, "19:30:00", { "19", "30", "00" }, false, false },
        { "12-hour evening is PM", true, "19:30:00", { "07", "30", "00" }, false, true },
        { "12-hour after midnight is AM", true, "00:15:00", { "12", "15", "00" }, true, false },
        { "Not set leaves the fields", true, "Not set", { "05", "06", "" }, false, true },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The refill of the row before was written into this record, so each row starts from a new
        // one.
        entry = AlarmEntry {};
        entry.TimeHR = "05";
        entry.TimeMin = "06";
        strings.AlarmTime = row.AlarmTime;
        // Format and alarm string must be in place before showActive, since the activation is what
        // reads them.
        setTwelveHour(options, row.twelveHour);
        makeDialog();
        showActive();
        EXPECT_EQ(timeTexts(), row.texts);
        EXPECT_EQ(dialog->AMPMTime[0]->isChecked(), row.am);
        EXPECT_EQ(dialog->AMPMTime[1]->isChecked(), row.pm);
        // AM and PM can be chosen in 12-hour mode only; in 24-hour mode they are disabled as well
        // as cleared.
        EXPECT_EQ(dialog->AMPMTime[0]->isEnabled(), row.twelveHour);
        EXPECT_EQ(dialog->AMPMTime[1]->isEnabled(), row.twelveHour);
        // The controls are the entry: the refill is in the record at once.
        EXPECT_EQ(entry.TimeHR, row.texts[0]);
        EXPECT_EQ(entry.PMSelected, row.pm);
        dialog.reset();
    }
}

// The activation takes its snapshot before it refills the time. Cancel therefore goes back to the
// 05:06:07 of the entry, not to the 19:30:00 that the user saw when the dialog came up.
TEST_F(SetAlarmTimeTest, CancelRestoresTheValuesOfTheActivation)
{
    // In both rows the activation itself changes the AM/PM choice: 19:30 sets PM where neither was
    // chosen, and 24-hour mode clears AM. The user never touches the options, so finding the old
    // choice again shows that the snapshot covers them too.
    const struct
    {
        const char *name;
        bool twelveHour;
        bool am, pm; // before the activation
    } rows[] = {
        { "neither, refilled as PM in 12-hour mode", true, false, false },
        { "AM, cleared in 24-hour mode", false, true, false },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        entry = AlarmEntry {};
        entry.TimeHR = "05";
        entry.TimeMin = "06";
        entry.TimeSec = "07";
        entry.DateDay = "09";
        entry.AMSelected = row.am;
        entry.PMSelected = row.pm;
        strings.AlarmTime = "19:30:00";
        setTwelveHour(options, row.twelveHour);
        makeDialog();
        showActive();
        // Without this check the test could pass with no refill at all, since 06 would then simply
        // have stayed.
        ASSERT_EQ(dialog->TimeMin->text(), "30");
        typeInto(dialog->DateDay, "11");
        QTest::mouseClick(dialog->DailyAlarm, Qt::LeftButton);
        // The click is in the record before Cancel, so the 0 expected below is a real undo.
        ASSERT_EQ(entry.DailyAlarm, 1);

        QTest::mouseClick(dialog->Cancel, Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(timeTexts(), (std::vector<std::string> { "05", "06", "07" }));
        EXPECT_EQ(dialog->DateDay->text(), "09");
        EXPECT_EQ(dialog->AMPMTime[0]->isChecked(), row.am);
        EXPECT_EQ(dialog->AMPMTime[1]->isChecked(), row.pm);
        EXPECT_EQ(dialog->DailyAlarm->checkState(), Qt::Unchecked);
        EXPECT_EQ(entry.TimeHR, "05");
        EXPECT_EQ(entry.DailyAlarm, 0);
        EXPECT_EQ(entry.AMSelected, row.am);
        EXPECT_EQ(entry.PMSelected, row.pm);
        // Cancel puts back the fields of the entry only; the alarm that was set stays set, and
        // nothing is written.
        EXPECT_EQ(strings.AlarmTime, "19:30:00");
        EXPECT_EQ(configWrites, 0);
        dialog.reset();
    }
}

// A refused OK shows its Error box and leaves the dialog open, with the padding in the boxes,
// the new date, the alarm time that was set and the settings file as they were; an accepted OK
// sets the alarm, has the file written and hides the dialog.
TEST_F(SetAlarmTimeTest, OkRefusesWithTheErrorBoxOrSetsTheAlarm)
{
    // The boxes are padded to two digits before the time is checked, so a refused row still shows
    // "05" for a typed 5. "ab", "-1" and "5." already have two characters and stay as typed.
    const struct
    {
        const char *name;
        const char *hours, *minutes, *seconds;
        const char *refusal; // empty when accepted
        const char *AlarmTime;
        std::vector<std::string> shown; // the time boxes afterwards
    } rows[] = {
        { "hours 24", "24", "5", "4", "Invalid time. Hours must be less than 24", "07:30:00",
            { "24", "05", "04" } },
        { "minutes of letters", "6", "ab", "4", kNotWhole, "07:30:00", { "06", "ab", "04" } },
        { "negative hours", "-1", "5", "4", kNotWhole, "07:30:00", { "-1", "05", "04" } },
        { "seconds with a point", "6", "5", "5.", kNotWhole, "07:30:00", { "06", "05", "5." } },
        { "accepted", "6", "5", "4", "", "06:05:04", { "06", "05", "04" } },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        entry = AlarmEntry {};
        // A known earlier time shows whether a refusal kept it, and a date of "Not set" shows that
        // the new date was stored.
        strings = AlarmStrings { "07:30:00", "Not set" };
        messageBox.shown.clear();
        configWrites = 0;
        makeDialog();
        showActive();
        typeInto(dialog->DateDay, "7");
        typeInto(dialog->DateMth, "3");
        typeInto(dialog->DateYr, "5");
        // Typed after the activation, which would otherwise overwrite these boxes with the
        // 07:30:00 of the alarm string.
        typeInto(dialog->TimeHR, row.hours);
        typeInto(dialog->TimeMin, row.minutes);
        typeInto(dialog->TimeSec, row.seconds);
        QTest::mouseClick(dialog->OK, Qt::LeftButton);

        const bool accepted = std::string(row.refusal).empty();
        if (accepted) {
            EXPECT_TRUE(messageBox.shown.empty());
        } else {
            // Must stop the test on failure, because the next lines read the first element.
            ASSERT_EQ(messageBox.shown.size(), 1u);
            EXPECT_EQ(messageBox.shown[0].first, row.refusal);
            EXPECT_EQ(messageBox.shown[0].second, "Error");
        }
        EXPECT_EQ(dialog->isVisible(), !accepted);
        EXPECT_EQ(configWrites, accepted ? 1 : 0);
        EXPECT_EQ(strings.AlarmTime, row.AlarmTime);
        // Day 7, month 3 and year 5 are joined month first, padded, with the year taken as 2005.
        // This holds for the refused rows too: the date is stored even when the time is not.
        EXPECT_EQ(strings.AlarmDate, "03-07-2005");
        EXPECT_EQ(dialog->DateDay->text(), "07");
        EXPECT_EQ(dialog->DateMth->text(), "03");
        EXPECT_EQ(timeTexts(), row.shown);
        EXPECT_EQ(entry.TimeHR, row.shown[0]);
        dialog.reset();
    }
}

// The start value 05 is what each way of cancelling has to bring back.
TEST_F(SetAlarmTimeTest, EscAndTheCloseButtonCancelWhileEnterPressesNothing)
{
    entry.TimeHR = "05";
    makeDialog();
    showActive();

    typeInto(dialog->TimeHR, "08");
    // Return is tried inside an edit box, then the keypad's Enter on the OK button itself. Had
    // either pressed OK, the dialog would be hidden and a write counted.
    QTest::keyClick(dialog->TimeHR, Qt::Key_Return);
    dialog->OK->setFocus();
    QTest::keyClick(dialog->OK, Qt::Key_Enter);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(messageBox.shown.empty());
    EXPECT_EQ(configWrites, 0);

    QTest::keyClick(dialog->TimeHR, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(entry.TimeHR, "05");

    // A second showing takes a new snapshot, of the restored 05, so closing the window is tested
    // on an edit of its own.
    showActive();
    typeInto(dialog->TimeHR, "09");
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(entry.TimeHR, "05");
    EXPECT_EQ(dialog->TimeHR->text(), "05");
}

// The dialog is never shown here, so no activation refills the time and only showValues is at
// work. It cuts "123" to two characters and writes the cut value back to the entry, but does not
// pad: "7" stays "7".
TEST_F(SetAlarmTimeTest, ShowValuesCutsStoredFieldsToTheirLimits)
{
    makeDialog();
    entry.DateDay = "123";
    entry.TimeHR = "7";
    entry.DailyAlarm = 2;
    entry.AMSelected = false;
    entry.PMSelected = false;
    dialog->showValues();
    EXPECT_EQ(dialog->DateDay->text(), "12");
    EXPECT_EQ(entry.DateDay, "12");
    EXPECT_EQ(dialog->TimeHR->text(), "7");
    // The stored number is not Qt's own: here 1 is checked and 2 partly checked, while in
    // Qt::CheckState Checked is 2 and PartiallyChecked is 1. A plain cast would swap the two.
    EXPECT_EQ(dialog->DailyAlarm->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(dialog->AMPMTime[0]->isChecked());
    EXPECT_FALSE(dialog->AMPMTime[1]->isChecked());
    EXPECT_EQ(entry.DailyAlarm, 2);
    EXPECT_EQ(configWrites, 0);
}

TEST_F(SetAlarmTimeTest, ComingBackFromItsErrorBoxKeepsWhatTheUserTyped)
{
    ModalMessageBox modalBox;
    strings.AlarmTime = "19:30:00";
    // Built by hand because makeDialog would pass the recording box, which never takes the
    // activation.
    dialog = std::make_unique<Set_Alarm_Time>(entry, strings, options, modalBox, [] {});
    QWidget mainWindow;

    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    ASSERT_EQ(dialog->TimeHR->text(), "19");
    // Hour 24 is refused, so the click on OK opens the modal box and returns only after that box
    // has gone.
    typeInto(dialog->TimeHR, "24");
    QTest::mouseClick(dialog->OK, Qt::LeftButton);
    ASSERT_TRUE(modalBox.activated);
    ASSERT_EQ(modalBox.shown.size(), 1u);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    // This activation follows the dialog's own error box and must not refill, or the user's 24
    // would be replaced by 19 before it could be corrected.
    EXPECT_EQ(dialog->TimeHR->text(), "24");

    // A return from another window of the program takes a new snapshot and refills.
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    EXPECT_EQ(dialog->TimeHR->text(), "19");
}

namespace {

// The darkest pixel of a control as drawn: its caption's colour.
int darkestGrey(QWidget *widget)
{
    const QImage picture = widget->grab().toImage();
    // Starts at white, the highest grey, so a picture without pixels gives 255.
    int darkest = 255;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            darkest = std::min(darkest, qGray(picture.pixel(x, y)));
    return darkest;
}

} // namespace

TEST_F(SetAlarmTimeTest, DisabledOptionsLookDisabledAndTheDailySwitchSitsOnDarkBlue)
{
    for (const bool twelveHour : { true, false }) {
        SCOPED_TRACE(twelveHour ? "12-hour" : "24-hour");
        setTwelveHour(options, twelveHour);
        makeDialog();
        showActive();
        // An enabled caption has at least one pure black pixel, grey 0, and a disabled one has
        // none. Comparing with twelveHour checks both directions in one line.
        EXPECT_EQ(darkestGrey(dialog->AMPMTime[0]) == 0, twelveHour);
        EXPECT_EQ(darkestGrey(dialog->AMPMTime[1]) == 0, twelveHour);
        dialog.reset();
    }

    makeDialog();
    showActive();
    const QImage daily = dialog->DailyAlarm->grab().toImage();
    // The sample points below depend on this size: x = 16 is the last of 17 columns, and y = 0, 6
    // and 12 are the top, middle and bottom of 13 rows.
    ASSERT_EQ(daily.size(), QSize(17, 13));
    // The box itself is drawn at the left; the background shows beside it.
    for (const QPoint at : { QPoint(16, 0), QPoint(16, 6), QPoint(16, 12) })
        EXPECT_EQ(daily.pixelColor(at), QColor(0, 0, 192)) << at.x() << "," << at.y();
}
