#pragma once

#include <QCheckBox>

// A check box whose caption wraps onto further lines within the box's width, centred with the
// box beside it, as the dialog's long captions were laid out. A click anywhere on it toggles it.
class WrappingCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    WrappingCheckBox(const QString &text, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;
};
