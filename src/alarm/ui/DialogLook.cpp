#include "DialogLook.h"

#include "Resources.h"
#include "TwipsGeometry.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace DialogLook {

namespace {

    const QColor kLightGrey(192, 192, 192);
    const QColor kDarkBlue(0, 0, 192);

    // "MS Sans Serif" 8 pt, the dialogs' design font, is not on Linux desktops; Liberation Sans at
    // the same pixel height (8 pt at 96 dpi is 11 pixels) keeps the texts within their controls.
    QFont designFont()
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(11);
        return font;
    }

} // namespace

void setUpDialogWindow(
    QWidget *dialog, const QString &caption, int clientWidthTwips, int clientHeightTwips)
{
    // A tool window keeps the dialog off the task bar; the hints leave only the close button.
    dialog->setWindowFlags(
        Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    dialog->setWindowTitle(caption);
    dialog->setFont(designFont());

    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, kLightGrey);
    palette.setColor(QPalette::Button, kLightGrey);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);

    // The client area starts 45 twips from the left and 315 from the top of the screen.
    const int width = twipsToPixels(clientWidthTwips);
    const int height = twipsToPixels(clientHeightTwips);
    dialog->setFixedSize(width, height);
    dialog->setGeometry(twipsToPixels(45), twipsToPixels(315), width, height);
}

QFrame *makeFrame(QWidget *parent, int left, int top, int width, int height)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    placeTwips(frame, left, top, width, height);
    return frame;
}

void addTopLine(QFrame *frame, int lengthTwips)
{
    // The line is 10 pixels wide and centred on the frame's top edge, so only its lower half
    // shows inside the frame.
    auto *line = new QWidget(frame);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, kDarkBlue);
    line->setPalette(palette);
    line->setAutoFillBackground(true);
    line->setGeometry(0, 0, twipsToPixels(lengthTwips), 5);
}

QLabel *makePicture(QWidget *parent, const std::string &name, int left, int top, int size)
{
    auto *picture = new QLabel(parent);
    placeTwips(picture, left, top, size, size);
    const QImage image = loadPicture(name);
    if (!image.isNull())
        picture->setPixmap(QPixmap::fromImage(image));
    return picture;
}

QLabel *makeLabel(QWidget *parent, const QString &text, int left, int top, int width, int height)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(label, left, top, width, height);
    return label;
}

void setBoxColours(QWidget *box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
}

} // namespace DialogLook
