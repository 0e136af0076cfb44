#include "BoundDialog.h"

#include "ActiveWindowTracker.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

BoundDialog::BoundDialog(std::function<void()> writeConfig, QWidget *parent)
    : QWidget(parent)
    , m_fields(this)
    , m_writeConfig(std::move(writeConfig))
    , m_activeWindows(new ActiveWindowTracker(this))
{
}

void BoundDialog::connectButtons(QPushButton *cancel, QPushButton *ok)
{
    // Outside a QDialog a push button is never pressed by Enter.
    connect(cancel, &QPushButton::clicked, this, &BoundDialog::Cancel_Click);
    connect(ok, &QPushButton::clicked, this, &BoundDialog::OK_Click);
}

void BoundDialog::showValues()
{
    m_fields.show();
}

void BoundDialog::Form_Activate()
{
    m_fields.save();
    activated();
}

void BoundDialog::Cancel_Click()
{
    m_fields.restore();
    hide();
}

void BoundDialog::OK_Click()
{
    if (!accepted())
        return;
    if (m_writeConfig)
        m_writeConfig();
    hide();
}

bool BoundDialog::event(QEvent *event)
{
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        // Showing the dialog makes it the active window; the window system reports that a
        // little later, unless the dialog never lost the activation while it was hidden.
        Form_Activate();
        m_awaitingActivation = !isActiveWindow();
    } else if (event->type() == QEvent::WindowActivate) {
        const bool fromAnotherWindow = m_activeWindows->comesFromAnotherWindow(this);
        if (!m_awaitingActivation && fromAnotherWindow)
            Form_Activate();
        m_awaitingActivation = false;
    }
    return QWidget::event(event);
}

void BoundDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Cancel_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The rest of the program reads the fields from this dialog for the whole run, so the close
// button only does what Cancel does.
void BoundDialog::closeEvent(QCloseEvent *event)
{
    event->ignore();
    Cancel_Click();
}
