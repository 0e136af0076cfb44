/*
 * Works the settings dialog with clicks, keys and window activations and checks the three places a
 * change can reach: the controls, the GeneralOptions record shared with the dialog, and the write
 * callback counted in m_writes. A change made in a control goes into the record at once. OK then
 * runs the callback, while Cancel, Esc and closing put back a snapshot of the record. That
 * snapshot is taken when the dialog becomes active after another window of the program, so the
 * fixture keeps a second window and the tests choose how the dialog is activated.
 */
#include "Settings_General.h"

#include "TemporaryFolder.h"
#include "WrappingCheckBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A program folder with two MIDI files, one more in capitals and a file that is no MIDI file.
class SettingsGeneralTest : public ::testing::Test
{
protected:
    SettingsGeneralTest()
    {
        // Written before the dialog is built, since the tests read its list without asking for a
        // refresh. beta.mid comes first here so that alpha.mid in row 0 shows a sorted list, not
        // the order of creation.
        for (const char *name : { "beta.mid", "alpha.mid", "GAMMA.MID", "readme.txt" })
            m_folder.write(name, "");
        m_dialog = std::make_unique<Settings_General>(
            m_options, m_folder.path(), [this] { ++m_writes; });
    }

    // The user goes to another window of the program and comes back to the dialog.
    void comeBackFromAnotherWindow()
    {
        m_mainWindow.show();
        m_mainWindow.activateWindow();
        // A failed ASSERT in a helper returns from the helper only; the test that called it runs
        // on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_mainWindow));
        m_dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
    }

    // The user goes to another program and comes back to the dialog: Qt leaves the program
    // without an active window and then activates the dialog again.
    void comeBackFromAnotherProgram()
    {
        // setActiveWindow() takes effect at once, so the state is checked directly here instead of
        // being waited for.
        QApplication::setActiveWindow(nullptr);
        ASSERT_FALSE(m_dialog->isActiveWindow());
        QApplication::setActiveWindow(m_dialog.get());
        ASSERT_TRUE(m_dialog->isActiveWindow());
    }

    // The dialog shown and active, as the user meets it: the tray menu, another window of the
    // program, was active before.
    void showActive()
    {
        m_mainWindow.show();
        m_mainWindow.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_mainWindow));
        m_dialog->show();
        m_dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
    }

    // Members are destroyed from the last to the first, so the dialog goes before the record, the
    // counter and the folder it was given. Keep m_dialog last.
    TemporaryFolder m_folder;
    QWidget m_mainWindow;
    GeneralOptions m_options;
    int m_writes = 0;
    std::unique_ptr<Settings_General> m_dialog;
};

TEST_F(SettingsGeneralTest, FirstStartShowsTheDefaults)
{
    Settings_General &d = *m_dialog;
    // The casts bring the boxes to one pointer type, which a braced list in a range-based for
    // needs.
    for (QCheckBox *box :
        { static_cast<QCheckBox *>(d.ShowLCDOnMouse), static_cast<QCheckBox *>(d.AlternateLCDData),
            static_cast<QCheckBox *>(d.ShowLCDOnAlarm),
            static_cast<QCheckBox *>(d.ScrollMSGOnAlarm), static_cast<QCheckBox *>(d.AllowSnooze),
            static_cast<QCheckBox *>(d.LimitAlarmTime), static_cast<QCheckBox *>(d.PlayMidis) }) {
        SCOPED_TRACE(box->text().toStdString());
        EXPECT_EQ(box->checkState(), Qt::Checked);
    }
    EXPECT_EQ(d.SnoozeTime->currentText(), "301");
    // In this list the text is the position plus one: position 998 reads 999, and the default 60
    // stands at position 59.
    EXPECT_EQ(d.AlarmDuration->currentText(), "60");
    EXPECT_EQ(d.SnoozeTime->count(), 999);
    EXPECT_EQ(d.AlarmDuration->itemText(998), "999");
    ASSERT_EQ(d.midiFileCount(), 3);
    EXPECT_EQ(d.MidiList->item(0)->text(), "alpha.mid");
    EXPECT_EQ(d.MidiList->item(2)->text(), "GAMMA.MID");
    EXPECT_EQ(d.MidiList->currentRow(), 0);
    EXPECT_EQ(d.midiFilePath(), m_folder.path() + "/alpha.mid");
    EXPECT_TRUE(d.TimeFormat[0]->isChecked());
    EXPECT_FALSE(d.TimeFormat[1]->isChecked());
    EXPECT_EQ(d.midiPrevToolTip(), "Click to play");
    // Filling the controls must not alter the record, even though setting a control can send the
    // same change signals as the user does.
    EXPECT_TRUE(m_options == GeneralOptions());
}

TEST_F(SettingsGeneralTest, FolderWithoutMidiFilesChoosesNone)
{
    TemporaryFolder empty;
    GeneralOptions options;
    Settings_General dialog(options, empty.path() + "/", [] {});
    EXPECT_EQ(dialog.midiFileCount(), 0);
    // With no row to be current, the constructor itself has to put -1 into the record.
    EXPECT_EQ(options.MidiList, -1);
    // The path is folder, slash, file name. The folder already ends in a slash here and the name
    // is empty, which leaves two slashes at the end.
    EXPECT_EQ(dialog.midiFilePath(), empty.path() + "//");
}

TEST_F(SettingsGeneralTest, WindowIsTheFixedToolWindowInTheTopLeftCorner)
{
    EXPECT_EQ(m_dialog->windowTitle(), " Settings...");
    EXPECT_EQ(m_dialog->geometry(), QRect(3, 21, 225, 356));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(m_dialog->minimumSize(), m_dialog->maximumSize());
    const Qt::WindowFlags flags = m_dialog->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::Tool));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(SettingsGeneralTest, ChangesReachTheRecordBeforeOK)
{
    showActive();
    QTest::mouseClick(m_dialog->ShowLCDOnAlarm, Qt::LeftButton);
    EXPECT_EQ(m_options.ShowLCDOnAlarm, 0);
    // The record takes the position, not the number shown: position 9 reads 10.
    m_dialog->AlarmDuration->setCurrentIndex(9);
    EXPECT_EQ(m_options.AlarmDuration, 9);
    m_dialog->MidiList->setCurrentRow(2);
    EXPECT_EQ(m_options.MidiList, 2);
    EXPECT_EQ(m_dialog->midiFilePath(), m_folder.path() + "/GAMMA.MID");
    QTest::mouseClick(m_dialog->TimeFormat[1], Qt::LeftButton);
    // One click changes both fields, because choosing one button of the pair releases the other.
    EXPECT_FALSE(m_options.TimeFormat24);
    EXPECT_TRUE(m_options.TimeFormat12);
    EXPECT_EQ(m_writes, 0);
}

// Qt's editable combo box would pick the entry that matches the text when the typing ends.
TEST_F(SettingsGeneralTest, TypedTextChoosesNoEntryHoweverTheTypingEnds)
{
    const struct
    {
        const char *name;
        const char *typed;
        std::function<void(Settings_General &)> end;
    } rows[] = {
        { "still typing", "45", [](Settings_General &) {} },
        { "focus moves on", "45", [](Settings_General &d) { d.OK->setFocus(); } },
        { "Tab", "60", [](Settings_General &d) { QTest::keyClick(d.SnoozeTime, Qt::Key_Tab); } },
        { "Enter", "7",
            [](Settings_General &d) { QTest::keyClick(d.SnoozeTime, Qt::Key_Return); } },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The dialog works on this same object, so it is assigned to and then shown again with
        // showValues(). Without that, the -1 and the typed text of the row before would remain.
        m_options = GeneralOptions();
        m_dialog->showValues();
        showActive();
        m_dialog->SnoozeTime->setFocus();
        QLineEdit *edit = m_dialog->SnoozeTime->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(row.typed));
        row.end(*m_dialog);
        // -1 means that no entry is chosen. The typed text stays visible, but no position belongs
        // to it, even where the text reads like an entry.
        EXPECT_EQ(m_options.SnoozeTime, -1);
        EXPECT_EQ(m_dialog->SnoozeTime->currentIndex(), -1);
        EXPECT_EQ(m_dialog->SnoozeTime->currentText(), row.typed);
        // Return must end the typing without pressing OK or Cancel, so the dialog stays open and
        // nothing is written.
        EXPECT_TRUE(m_dialog->isVisible());
        EXPECT_EQ(m_writes, 0);
    }
}

TEST_F(SettingsGeneralTest, AChoiceFromTheListSetsThePosition)
{
    showActive();
    m_dialog->AlarmDuration->setFocus();
    // Down moves from the default position 59 to 60, which reads 61. Unlike typing, this picks an
    // entry and so reaches the record.
    QTest::keyClick(m_dialog->AlarmDuration, Qt::Key_Down);
    EXPECT_EQ(m_options.AlarmDuration, 60);
    EXPECT_EQ(m_dialog->AlarmDuration->currentText(), "61");
}

TEST_F(SettingsGeneralTest, CancelEscAndCloseRestoreTheLatestActivation)
{
    const struct
    {
        const char *name;
        std::function<void(Settings_General &)> cancel;
    } cases[] = {
        { "Cancel button",
            [](Settings_General &d) { QTest::mouseClick(d.Cancel, Qt::LeftButton); } },
        { "Esc key", [](Settings_General &d) { QTest::keyClick(&d, Qt::Key_Escape); } },
        { "close button", [](Settings_General &d) { d.close(); } },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // Each case makes two rounds of changes. PlayMidis goes off and TimeFormat[1] is chosen
        // before the dialog is left; four more settings change after the return. Cancelling may
        // undo the second round only, so PlayMidis stays 0 while AllowSnooze is checked again.
        m_options = GeneralOptions();
        m_dialog->showValues();
        showActive();
        QTest::mouseClick(m_dialog->PlayMidis, Qt::LeftButton);
        QTest::mouseClick(m_dialog->TimeFormat[1], Qt::LeftButton);
        comeBackFromAnotherWindow(); // takes a new snapshot
        const GeneralOptions second = m_options;
        QTest::mouseClick(m_dialog->AllowSnooze, Qt::LeftButton);
        m_dialog->SnoozeTime->setCurrentIndex(0);
        m_dialog->MidiList->setCurrentRow(1);
        QTest::mouseClick(m_dialog->TimeFormat[0], Qt::LeftButton);

        row.cancel(*m_dialog);
        EXPECT_TRUE(m_options == second);
        EXPECT_EQ(m_options.PlayMidis, 0);
        EXPECT_TRUE(m_options.TimeFormat12);
        // The controls have to go back along with the record, since the dialog is only hidden and
        // the same controls are shown next time.
        EXPECT_EQ(m_dialog->AllowSnooze->checkState(), Qt::Checked);
        EXPECT_EQ(m_dialog->SnoozeTime->currentText(), "301");
        EXPECT_EQ(m_dialog->MidiList->currentRow(), 0);
        EXPECT_TRUE(m_dialog->TimeFormat[1]->isChecked());
        EXPECT_FALSE(m_dialog->isVisible());
        EXPECT_EQ(m_writes, 0);
    }
}

TEST_F(SettingsGeneralTest, ComingBackFromAnotherProgramKeepsTheSnapshot)
{
    showActive();
    QTest::mouseClick(m_dialog->ShowLCDOnAlarm, Qt::LeftButton);
    m_dialog->MidiList->setCurrentRow(2);
    ASSERT_EQ(m_options.ShowLCDOnAlarm, 0);
    // No window of the program was active just before, so this activation takes no snapshot. If it
    // took one, Esc would keep the 0 set above instead of returning to the defaults.
    comeBackFromAnotherProgram();
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_TRUE(m_options == GeneralOptions());
    EXPECT_EQ(m_dialog->ShowLCDOnAlarm->checkState(), Qt::Checked);
    EXPECT_EQ(m_dialog->MidiList->currentRow(), 0);
}

TEST_F(SettingsGeneralTest, ShowingTheDialogAgainTakesANewSnapshot)
{
    showActive();
    QTest::mouseClick(m_dialog->AllowSnooze, Qt::LeftButton);
    QTest::mouseClick(m_dialog->OK, Qt::LeftButton);
    ASSERT_EQ(m_writes, 1);
    // The new snapshot already holds AllowSnooze at 0, as OK left it. Cancel therefore undoes the
    // click on LimitAlarmTime and nothing earlier.
    showActive();
    QTest::mouseClick(m_dialog->LimitAlarmTime, Qt::LeftButton);
    QTest::mouseClick(m_dialog->Cancel, Qt::LeftButton);
    EXPECT_EQ(m_options.AllowSnooze, 0);
    EXPECT_EQ(m_options.LimitAlarmTime, 1);
}

TEST_F(SettingsGeneralTest, DialogLivesOnAfterTheCloseButton)
{
    showActive();
    // The unique_ptr owns the dialog, so closing may hide it but must not delete it; the second
    // showing uses the same object.
    m_dialog->close();
    EXPECT_FALSE(m_dialog->isVisible());
    showActive();
    QTest::mouseClick(m_dialog->ShowLCDOnMouse, Qt::LeftButton);
    EXPECT_EQ(m_options.ShowLCDOnMouse, 0);
}

TEST_F(SettingsGeneralTest, OKWritesEvenWithoutAChangeAndHides)
{
    showActive();
    QTest::mouseClick(m_dialog->OK, Qt::LeftButton);
    EXPECT_EQ(m_writes, 1);
    EXPECT_FALSE(m_dialog->isVisible());
}

TEST_F(SettingsGeneralTest, EnterPressesNoButton)
{
    showActive();
    // Makes the record differ from the snapshot, so that a Cancel set off by Return would be seen
    // as PlayMidis going back to 1.
    QTest::mouseClick(m_dialog->PlayMidis, Qt::LeftButton);
    // The buttons are tried with the focus on them too, where an auto-default button in a QDialog
    // would take Return as a press.
    for (QWidget *focus : { static_cast<QWidget *>(m_dialog->ShowLCDOnMouse),
             static_cast<QWidget *>(m_dialog->OK), static_cast<QWidget *>(m_dialog->Cancel) }) {
        SCOPED_TRACE(focus->metaObject()->className());
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_TRUE(m_dialog->isVisible());
        EXPECT_EQ(m_writes, 0);
        EXPECT_EQ(m_options.PlayMidis, 0); // not put back by a Cancel either
    }
}

// Tab walks this chain; as on the desktop, it enters an option pair at its selected button only.
TEST_F(SettingsGeneralTest, FocusChainFollowsTheSettingsInOrder)
{
    Settings_General &d = *m_dialog;
    const std::vector<QWidget *> order = { d.ShowLCDOnMouse, d.AlternateLCDData, d.ShowLCDOnAlarm,
        d.ScrollMSGOnAlarm, d.AllowSnooze, d.SnoozeTime, d.LimitAlarmTime, d.AlarmDuration,
        d.PlayMidis, d.MidiList, d.TimeFormat[0], d.TimeFormat[1], d.Cancel, d.OK };
    // The focus chain is a ring that also runs through widgets not listed above, so those are
    // skipped. The walk starts at the first widget of the expected order and ends on meeting it
    // again, which is why the test stands after the step.
    std::vector<QWidget *> chain;
    QWidget *widget = d.ShowLCDOnMouse;
    do {
        if (std::find(order.begin(), order.end(), widget) != order.end())
            chain.push_back(widget);
        widget = widget->nextInFocusChain();
    } while (widget != d.ShowLCDOnMouse);
    EXPECT_EQ(chain, order);
}

TEST_F(SettingsGeneralTest, ShowValuesPutsTheRecordIntoTheControls)
{
    // The record uses 0 for unchecked, 1 for checked and 2 for greyed. Qt::CheckState has the last
    // two the other way round, so a plain cast between them would swap checked and greyed.
    m_options.ShowLCDOnMouse = 2;
    m_options.AlternateLCDData = 0;
    m_options.SnoozeTime = -1;
    m_options.AlarmDuration = 998;
    m_options.MidiList = 1;
    // A record with neither format chosen has to be shown as it is. Qt does not let the checked
    // button of an exclusive group simply be unchecked, so this state needs care of its own.
    m_options.TimeFormat24 = false;
    m_options.TimeFormat12 = false;
    const GeneralOptions stored = m_options;

    m_dialog->showValues();
    // Compared with the copy taken before, to show that values are only read, even the unusual -1
    // and 2.
    EXPECT_TRUE(m_options == stored);
    EXPECT_EQ(m_dialog->ShowLCDOnMouse->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(m_dialog->AlternateLCDData->checkState(), Qt::Unchecked);
    EXPECT_EQ(m_dialog->SnoozeTime->currentIndex(), -1);
    EXPECT_EQ(m_dialog->AlarmDuration->currentText(), "999");
    EXPECT_EQ(m_dialog->midiFilePath(), m_folder.path() + "/beta.mid");
    EXPECT_FALSE(m_dialog->TimeFormat[0]->isChecked());
    EXPECT_FALSE(m_dialog->TimeFormat[1]->isChecked());

    // A click on the greyed box checks it, and from then on it only flips between two states.
    showActive();
    QTest::mouseClick(m_dialog->ShowLCDOnMouse, Qt::LeftButton);
    EXPECT_EQ(m_options.ShowLCDOnMouse, 1);
    QTest::mouseClick(m_dialog->ShowLCDOnMouse, Qt::LeftButton);
    // The three clicks take the record from 2 to 1, 0 and 1. A box that stayed tristate would be
    // greyed again after the third, giving 2.
    QTest::mouseClick(m_dialog->ShowLCDOnMouse, Qt::LeftButton);
    EXPECT_EQ(m_options.ShowLCDOnMouse, 1);
}

TEST_F(SettingsGeneralTest, OnlyALeftClickOnThePreviewRunsItsHandler)
{
    int clicks = 0;
    m_dialog->setMidiPrevHandler([&] { ++clicks; });
    showActive();
    QTest::mouseClick(m_dialog->MidiPrev, Qt::RightButton);
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(m_dialog->MidiPrev, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    // A press on the picture that is let go outside it is no click.
    QTest::mousePress(m_dialog->MidiPrev, Qt::LeftButton);
    // The point is relative to MidiPrev, so it lies just beyond its top left corner. The press
    // alone must not count, and the total stays at 1.
    QTest::mouseRelease(m_dialog->MidiPrev, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(clicks, 1);
}

// The music state is not one of the dialog's settings: music started by the preview plays on
// after OK and Cancel.
TEST_F(SettingsGeneralTest, OKAndCancelLeaveTheMusicState)
{
    for (QPushButton *button : { m_dialog->OK, m_dialog->Cancel }) {
        SCOPED_TRACE(button->text().toStdString());
        showActive();
        // This text stands for the music state: it reads "Click to play" at first start. Cancel
        // restores the record but must leave this alone.
        m_dialog->setMidiPrevToolTip("Click to stop");
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(m_dialog->isVisible());
        EXPECT_EQ(m_dialog->midiPrevToolTip(), "Click to stop");
    }
}

// Leaves a picture of the dialog in the build folder for a person to look at.
TEST_F(SettingsGeneralTest, GrabsAPictureOfTheDialog)
{
    showActive();
    const QImage picture = m_dialog->grab().toImage();
    // A grabbed picture is measured in device pixels, so this equals the dialog's size only at a
    // scale factor of 1.
    EXPECT_EQ(picture.size(), QSize(225, 356));
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(192, 192, 192));
    // BELFRY_SCREENSHOT_DIR is joined to the file name by the compiler and so must be a string
    // literal. The folder has to exist already, because save() creates none and returns false.
    EXPECT_TRUE(picture.save(QStringLiteral(BELFRY_SCREENSHOT_DIR "/Settings_General.png")));
}

} // namespace
