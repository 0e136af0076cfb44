#include "DialogFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// A check box value counts 0 clear, 1 checked and 2 grey, while Qt numbers its grey state 1
// and its checked state 2; any other value counts as checked.
Qt::CheckState checkStateOf(int16_t value)
{
    if (value == 0)
        return Qt::Unchecked;
    return value == 2 ? Qt::PartiallyChecked : Qt::Checked;
}

int16_t checkBoxValue(Qt::CheckState state)
{
    if (state == Qt::Unchecked)
        return 0;
    return state == Qt::PartiallyChecked ? 2 : 1;
}

// Exclusive option buttons never let the user clear both, but the record may hold neither (a
// file saved in 24-hour mode, or a format set by hand), so the exclusivity is lifted while the
// values are set.
void showOptionPair(const std::array<QRadioButton *, 2> &pair, bool first, bool second)
{
    const QSignalBlocker blockFirst(pair[0]);
    const QSignalBlocker blockSecond(pair[1]);
    for (QRadioButton *button : pair)
        button->setAutoExclusive(false);
    pair[0]->setChecked(first);
    pair[1]->setChecked(second);
    for (QRadioButton *button : pair)
        button->setAutoExclusive(true);
}

} // namespace

DialogFields::DialogFields(QObject *context) : m_context(context) { }

void DialogFields::checkBox(QCheckBox *box, int16_t &field)
{
    QObject::connect(box, &QCheckBox::stateChanged, m_context, [box, &field](int state) {
        field = checkBoxValue(static_cast<Qt::CheckState>(state));
        if (state != Qt::PartiallyChecked)
            box->setTristate(false);
    });
    custom(field, [box, &field] {
        const Qt::CheckState state = checkStateOf(field);
        field = checkBoxValue(state);
        const QSignalBlocker block(box);
        box->setTristate(state == Qt::PartiallyChecked);
        box->setCheckState(state);
    });
}

void DialogFields::position(QComboBox *box, int16_t &field)
{
    QLineEdit *edit = box->lineEdit();
    // The editable combo box picks the entry that matches its text when Enter is pressed or the
    // focus leaves it; here only a choice from the list sets a position, so those two
    // connections of the box to its own line edit go.
    QObject::disconnect(edit, SIGNAL(returnPressed()), box, nullptr);
    QObject::disconnect(edit, SIGNAL(editingFinished()), box, nullptr);
    QObject::connect(box, &QComboBox::currentIndexChanged, m_context,
        [&field](int index) { field = static_cast<int16_t>(index); });
    QObject::connect(edit, &QLineEdit::textEdited, m_context, [box, edit](const QString &text) {
        if (box->currentIndex() < 0)
            return;
        const int cursor = edit->cursorPosition();
        box->setCurrentIndex(-1);
        box->setEditText(text);
        edit->setCursorPosition(cursor);
    });
    custom(field, [box, &field] {
        const QSignalBlocker block(box);
        box->setCurrentIndex(field);
    });
}

void DialogFields::position(QListWidget *list, int16_t &field)
{
    QObject::connect(list, &QListWidget::currentRowChanged, m_context,
        [&field](int row) { field = static_cast<int16_t>(row); });
    custom(field, [list, &field] {
        const QSignalBlocker block(list);
        list->setCurrentRow(field);
    });
}

void DialogFields::optionPair(const std::array<QRadioButton *, 2> &pair, bool &first, bool &second)
{
    QObject::connect(
        pair[0], &QRadioButton::toggled, m_context, [&first](bool checked) { first = checked; });
    QObject::connect(
        pair[1], &QRadioButton::toggled, m_context, [&second](bool checked) { second = checked; });
    custom(first, [] {});
    custom(second, [pair, &first, &second] {
        // Both selected cannot be shown; the second counts, as it does when the settings file
        // is read, where the later line of a pair wins.
        if (first && second)
            first = false;
        showOptionPair(pair, first, second);
    });
}

void DialogFields::text(QLineEdit *box, std::string &field)
{
    // A character outside Latin-1 is stored, and then shown, as '?'.
    QObject::connect(box, &QLineEdit::textChanged, m_context,
        [&field](const QString &text) { field = text.toLatin1().toStdString(); });
    custom(field, [box, &field] {
        field.resize(std::min(field.size(), static_cast<size_t>(box->maxLength())));
        const QSignalBlocker block(box);
        box->setText(QString::fromLatin1(field));
    });
}

void DialogFields::show()
{
    for (const Binding &binding : m_bindings)
        binding.show();
}

void DialogFields::save()
{
    for (const Binding &binding : m_bindings)
        binding.save();
}

void DialogFields::restore()
{
    for (const Binding &binding : m_bindings)
        binding.restore();
    show();
}
