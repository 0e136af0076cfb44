/*
 * Drives the message dialog with key, mouse and clipboard input and checks that the edit box and
 * the entry hold the same text. The expected strings rest on a limit of 100 characters, with a
 * line break counting as one space. A counter takes the place of writing the settings and tells
 * which ways of closing the dialog write them.
 */
#include "Set_Alarm_MSG.h"
#include "AlarmMessageEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace {

class SetAlarmMsgTest : public ::testing::Test
{
protected:
    SetAlarmMsgTest() : dialog(entry, [this] { ++configWrites; }) { }

    void showActive()
    {
        // Activation comes later than show, and it fixes the text that Cancel and Esc restore.
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    std::string shown() const { return dialog.AlarmMessage->toPlainText().toStdString(); }

    // entry and configWrites stand before dialog because members are made in this order, and the
    // dialog is given entry and a callback that counts in configWrites.
    AlarmEntry entry;
    int configWrites = 0;
    Set_Alarm_MSG dialog;
};

} // namespace

TEST_F(SetAlarmMsgTest, APastedTextIsCutToOneLineOfTheLimit)
{
    showActive();
    // The CR LF becomes one space, so 50 + 1 + 49 = 100 and the last 19 of the 68 b are cut.
    const std::string pasted = std::string(50, 'a') + "\r\n" + std::string(68, 'b');
    QApplication::clipboard()->setText(QString::fromLatin1(pasted));
    dialog.AlarmMessage->paste();

    const std::string expected = std::string(50, 'a') + " " + std::string(49, 'b');
    EXPECT_EQ(entry.AlarmMessage, expected);
    EXPECT_EQ(shown(), expected);
}

TEST_F(SetAlarmMsgTest, EnterTypesNothingAndTypingStopsAtTheLimit)
{
    showActive();
    QTest::keyClicks(dialog.AlarmMessage, QStringLiteral("Wake"));
    QTest::keyClick(dialog.AlarmMessage, Qt::Key_Return);
    QTest::keyClick(dialog.AlarmMessage, Qt::Key_Enter);
    QTest::keyClicks(dialog.AlarmMessage, QStringLiteral(" up"));
    EXPECT_EQ(entry.AlarmMessage, "Wake up");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(configWrites, 0);

    // "Wake up" takes 7 characters, so 93 of the 100 typed still fit.
    QTest::keyClicks(dialog.AlarmMessage, QString(100, QLatin1Char('z')));
    EXPECT_EQ(entry.AlarmMessage, "Wake up" + std::string(93, 'z'));
    EXPECT_EQ(shown(), entry.AlarmMessage);
}

TEST_F(SetAlarmMsgTest, CancelAndEscRestoreTheTextOfTheActivation)
{
    entry.AlarmMessage = "Dentist";
    dialog.showValues();
    showActive();
    // Puts the typed text after "Dentist", wherever the cursor stood.
    dialog.AlarmMessage->moveCursor(QTextCursor::End);
    QTest::keyClicks(dialog.AlarmMessage, QStringLiteral(" at ten"));
    ASSERT_EQ(entry.AlarmMessage, "Dentist at ten");
    QTest::mouseClick(dialog.Cancel, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(entry.AlarmMessage, "Dentist");
    EXPECT_EQ(shown(), "Dentist");

    showActive();
    dialog.AlarmMessage->clear();
    QTest::keyClick(dialog.AlarmMessage, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(entry.AlarmMessage, "Dentist");
    EXPECT_EQ(configWrites, 0);
}

TEST_F(SetAlarmMsgTest, OkWritesTheSettingsAndHides)
{
    showActive();
    QTest::keyClicks(dialog.AlarmMessage, QStringLiteral("Tea"));
    QTest::mouseClick(dialog.OK, Qt::LeftButton);
    EXPECT_EQ(configWrites, 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(entry.AlarmMessage, "Tea");
}

TEST_F(SetAlarmMsgTest, AStoredMessageIsShownCutToOneLineOfTheLimit)
{
    // 5 + 1 + 6 + 88 = 100, so 32 x are cut. The entry itself is shortened, though no settings are
    // written.
    entry.AlarmMessage = "first\r\nsecond" + std::string(120, 'x');
    dialog.showValues();
    const std::string expected = "first second" + std::string(88, 'x');
    EXPECT_EQ(entry.AlarmMessage, expected);
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(configWrites, 0);
}
