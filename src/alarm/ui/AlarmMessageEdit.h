#pragma once

#include <QPlainTextEdit>

// The multi-line box of the alarm message: it wraps the text over its lines, but the message
// stays one line of at most 100 characters. Enter types nothing, a pasted line break becomes a
// blank, and typing or pasting stops at the limit as in a single-line box.
class AlarmMessageEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit AlarmMessageEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    qsizetype room() const;
};
