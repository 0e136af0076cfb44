#include "Set_Alarm_MSG.h"

#include "AlarmMessageEdit.h"
#include "AlarmMessageText.h"
#include "DialogLook.h"
#include "TwipsGeometry.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>

using namespace DialogLook;

Set_Alarm_MSG::Set_Alarm_MSG(AlarmEntry &entry, std::function<void()> writeConfig, QWidget *parent)
    : BoundDialog(std::move(writeConfig), parent), m_entry(entry)
{
    setUpDialogWindow(this, QStringLiteral(" Set Message"), 4485, 1830);

    QFrame *frame = makeFrame(this);
    addTopLine(frame, 4200);
    QLabel *picture = makePicture(frame, "alarm_msg");
    AlarmMessage = new AlarmMessageEdit(frame);
    setBoxColours(AlarmMessage);
    Cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    OK = new QPushButton(QStringLiteral("&OK"), this);

    placeAllTwips({
        { frame, 120, 50, 4245, 1140 },
        { picture, 75, 300, 480, 480 },
        { AlarmMessage, 600, 240, 3495, 735 },
        { Cancel, 1245, 1320, 1500, 375 },
        { OK, 2865, 1320, 1500, 375 },
    });

    fields().custom(m_entry.AlarmMessage, [this] { showMessage(); });
    showValues();

    connect(AlarmMessage, &QPlainTextEdit::textChanged, this, &Set_Alarm_MSG::messageEdited);
    connectButtons(Cancel, OK);

    setTabOrder(AlarmMessage, Cancel);
    setTabOrder(Cancel, OK);
    AlarmMessage->setFocus();
}

void Set_Alarm_MSG::showMessage()
{
    m_entry.AlarmMessage = oneLineAlarmMessage(m_entry.AlarmMessage);
    const QSignalBlocker block(AlarmMessage);
    AlarmMessage->setPlainText(QString::fromLatin1(m_entry.AlarmMessage));
}

void Set_Alarm_MSG::messageEdited()
{
    // The box already keeps line breaks out and stops at the limit; this catches what reaches
    // the text another way (undo, input methods) and keeps the box showing what is stored. The
    // record is 8-bit Latin-1 like the settings file, so a character outside Latin-1 is stored,
    // and then shown, as '?'.
    const QString shown = AlarmMessage->toPlainText();
    m_entry.AlarmMessage = oneLineAlarmMessage(shown.toLatin1().toStdString());
    const QString stored = QString::fromLatin1(m_entry.AlarmMessage);
    if (stored == shown)
        return;
    const int position = AlarmMessage->textCursor().position();
    const QSignalBlocker block(AlarmMessage);
    AlarmMessage->setPlainText(stored);
    QTextCursor cursor = AlarmMessage->textCursor();
    cursor.setPosition(std::min(position, static_cast<int>(stored.size())));
    AlarmMessage->setTextCursor(cursor);
}
