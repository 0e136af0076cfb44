/*
 * Holds the message to its limit at the two places where the user's text comes in, key presses and
 * pasted or dropped data. Both ask room() how much more fits.
 */
#include "AlarmMessageEdit.h"

#include "AlarmEntry.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

AlarmMessageEdit::AlarmMessageEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the buttons rather than typing into the message.
    setTabChangesFocus(true);
}

qsizetype AlarmMessageEdit::room() const
{
    // Selected text counts as free because the new text replaces it: a full box with 10 characters
    // selected has room for 10.
    const qsizetype selected = textCursor().selectedText().size();
    return static_cast<qsizetype>(kAlarmMessageLimit) - (toPlainText().size() - selected);
}

void AlarmMessageEdit::keyPressEvent(QKeyEvent *event)
{
    // Accepting the event keeps Enter from travelling on to the parent, where a QDialog would
    // press its default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    const QString text = event->text();
    // Backspace, arrows and shortcuts carry no printable text, so they still reach the base class
    // when the box is full.
    if (!text.isEmpty() && text.at(0).isPrint() && room() < text.size()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void AlarmMessageEdit::insertFromMimeData(const QMimeData *source)
{
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar &c : text) {
        if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    // left() returns the whole text for a negative count, hence the lower bound of 0.
    insertPlainText(text.left(std::max<qsizetype>(0, room())));
}
