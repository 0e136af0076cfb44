#pragma once

class QFrame;
class QLabel;
class QLineEdit;
class QString;
class QWidget;

#include <string>

// The look the two alarm dialogs share: a small fixed tool window in the top-left corner of the
// screen, light grey, with the design font, and the frame, line and picture they both carry.
// Every place and size is given in twips, as the dialogs were designed.
namespace DialogLook {

void setUpDialogWindow(
    QWidget *dialog, const QString &caption, int clientWidthTwips, int clientHeightTwips);

QFrame *makeFrame(QWidget *parent, int left, int top, int width, int height);
void addTopLine(QFrame *frame, int lengthTwips);
QLabel *makePicture(QWidget *parent, const std::string &name, int left, int top, int size);
QLabel *makeLabel(QWidget *parent, const QString &text, int left, int top, int width, int height);
// The black-on-white boxes of the alarm fields.
void setBoxColours(QWidget *box);

} // namespace DialogLook
