#include "Set_Alarm_MSG.h"

#include "ActiveWindowTracker.h"
#include "AlarmMessageEdit.h"
#include "AlarmMessageText.h"
#include "DialogLook.h"
#include "TwipsGeometry.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextCursor>

using namespace DialogLook;

Set_Alarm_MSG::Set_Alarm_MSG(AlarmEntry &entry, std::function<void()> writeConfig, QWidget *parent)
    : QWidget(parent)
    , m_entry(entry)
    , m_writeConfig(std::move(writeConfig))
    , m_activeWindows(new ActiveWindowTracker(this))
{
    setUpDialogWindow(this, QStringLiteral(" Set Message"), 4485, 1830);

    QFrame *frame = makeFrame(this, 120, 50, 4245, 1140);
    addTopLine(frame, 4200);
    makePicture(frame, "alarm_msg", 75, 300, 480);
    AlarmMessage = new AlarmMessageEdit(frame);
    setBoxColours(AlarmMessage);
    placeTwips(AlarmMessage, 600, 240, 3495, 735);

    // Without a QDialog around them the buttons are never pressed by Enter.
    Cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    OK = new QPushButton(QStringLiteral("&OK"), this);
    placeTwips(Cancel, 1245, 1320, 1500, 375);
    placeTwips(OK, 2865, 1320, 1500, 375);

    showValues();
    SavedMessage = m_entry.AlarmMessage;

    connect(AlarmMessage, &QPlainTextEdit::textChanged, this, &Set_Alarm_MSG::messageEdited);
    connect(Cancel, &QPushButton::clicked, this, &Set_Alarm_MSG::Cancel_Click);
    connect(OK, &QPushButton::clicked, this, &Set_Alarm_MSG::OK_Click);

    setTabOrder(AlarmMessage, Cancel);
    setTabOrder(Cancel, OK);
    AlarmMessage->setFocus();
}

void Set_Alarm_MSG::showValues()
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

bool Set_Alarm_MSG::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && m_activeWindows->comesFromAnotherWindow(this))
        Form_Activate();
    return QWidget::event(event);
}

void Set_Alarm_MSG::Form_Activate()
{
    SavedMessage = m_entry.AlarmMessage;
}

void Set_Alarm_MSG::Cancel_Click()
{
    m_entry.AlarmMessage = SavedMessage;
    showValues();
    hide();
}

void Set_Alarm_MSG::OK_Click()
{
    m_writeConfig();
    hide();
}

void Set_Alarm_MSG::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Cancel_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Set_Alarm_MSG::closeEvent(QCloseEvent *event)
{
    // The dialog holds the message for the whole run: closing it only cancels and hides it.
    event->ignore();
    Cancel_Click();
}
