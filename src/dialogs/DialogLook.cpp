/*
 * Gives the dialogs their window set-up and their shared kinds of control, taking lengths in twips
 * and turning them into pixels here. The make functions return children of the given parent
 * without placing them; the dialog does that. Colours are changed by copying a widget's palette,
 * altering some roles and setting it back, so the other roles stay as they were.
 */
#include "DialogLook.h"

#include "DesignFont.h"
#include "Resources.h"
#include "Twips.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace DialogLook {

namespace {

    const QColor kLightGrey(192, 192, 192);
    const QColor kDarkBlue(0, 0, 192);
    // Disabled captions are drawn in the darker grey that still reads on the light grey.
    const QColor kDisabledText(128, 128, 128);

    constexpr int kClientLeftTwips = 45;
    constexpr int kClientTopTwips = 315;

} // namespace

void setUpDialogWindow(
    QWidget *dialog, const QString &caption, int clientWidthTwips, int clientHeightTwips)
{
    // A tool window keeps the dialog off the task bar; the hints leave only the close button.
    dialog->setWindowFlags(
        Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    dialog->setWindowTitle(caption);
    dialog->setFont(designFont("MS Sans Serif", 8, false));

    // Child controls inherit this palette and the font above unless they set their own.
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, kLightGrey);
    palette.setColor(QPalette::Button, kLightGrey);
    // Setting a colour without a group changes all three groups, so the black is given to these
    // two only and disabled captions get their grey below.
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        palette.setColor(group, QPalette::WindowText, Qt::black);
        palette.setColor(group, QPalette::ButtonText, Qt::black);
    }
    palette.setColor(QPalette::Disabled, QPalette::WindowText, kDisabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, kDisabledText);
    palette.setColor(QPalette::Disabled, QPalette::Text, kDisabledText);
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);

    const int width = twipsToPixels(clientWidthTwips);
    const int height = twipsToPixels(clientHeightTwips);
    dialog->setFixedSize(width, height);
    // setGeometry positions the client area without the window frame, so the title bar lies above
    // this point.
    dialog->setGeometry(
        twipsToPixels(kClientLeftTwips), twipsToPixels(kClientTopTwips), width, height);
}

QFrame *makeFrame(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return frame;
}

void addTopLine(QFrame *frame, int lengthTwips)
{
    // The line is 10 pixels wide and centred on the frame's top edge, so only its lower half
    // shows inside the frame.
    auto *line = new QWidget(frame);
    setDarkBlueBackground(line);
    line->setGeometry(0, 0, twipsToPixels(lengthTwips), 5);
}

QLabel *makePicture(QWidget *parent, const std::string &name)
{
    auto *picture = new QLabel(parent);
    // A picture that cannot be loaded leaves an empty label, so the caller still gets a widget it
    // can place.
    const QImage image = loadPicture(name);
    if (!image.isNull())
        picture->setPixmap(QPixmap::fromImage(image));
    return picture;
}

QLabel *makeLabel(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    // Without this Qt guesses the format, and a text that looks like markup would be drawn as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void setBoxColours(QWidget *box)
{
    QPalette palette = box->palette();
    // No group is named, so a disabled box also keeps black text on white instead of the dialog's
    // grey.
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
}

void setDarkBlueBackground(QWidget *widget)
{
    QPalette palette = widget->palette();
    // The role is asked of the widget because kinds of control differ in which one paints their
    // background.
    palette.setColor(widget->backgroundRole(), kDarkBlue);
    widget->setPalette(palette);
    // A plain child widget, such as the line in addTopLine, paints no background of its own
    // without this.
    widget->setAutoFillBackground(true);
}

} // namespace DialogLook
