#pragma once

#include <QObject>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

// The fields of one dialog, each bound once to its control. The control writes every change
// into its record field at once, so the rest of the program sees it before OK; the table shows
// the record in the controls, keeps a snapshot of it and puts the snapshot back, all fields
// together and in the order they were bound.
class DialogFields
{
public:
    // `context` owns the connections: the dialog whose controls these are.
    explicit DialogFields(QObject *context);

    // A check box value 0, 1 or 2 (grey). The grey state comes only from a hand-edited
    // settings file; once the user clicks the box it goes on between clear and checked.
    void checkBox(QCheckBox *box, int16_t &field);
    // The 0-based position of the chosen entry, -1 when none is. Typed text chooses none,
    // whatever it reads and however the typing ends.
    void position(QComboBox *box, int16_t &field);
    void position(QListWidget *list, int16_t &field);
    // A pair of options of which at most one is selected; both may be clear.
    void optionPair(const std::array<QRadioButton *, 2> &pair, bool &first, bool &second);
    // A text box; the record holds 8-bit Latin-1 text like the settings file, cut to the box's
    // length limit.
    void text(QLineEdit *box, std::string &field);
    // A field whose control the dialog connects itself; `show` puts the field into it.
    template <typename Value> void custom(Value &field, std::function<void()> show)
    {
        auto saved = std::make_shared<Value>(field);
        m_bindings.push_back({ std::move(show), [&field, saved] { *saved = field; },
            [&field, saved] { field = *saved; } });
    }

    // Puts every field into its control without running any handler.
    void show();
    // Keeps the fields as they stand, for restore().
    void save();
    // Puts the kept values back into the fields and shows them.
    void restore();

private:
    struct Binding
    {
        std::function<void()> show;
        std::function<void()> save;
        std::function<void()> restore;
    };

    QObject *m_context;
    std::vector<Binding> m_bindings;
};
