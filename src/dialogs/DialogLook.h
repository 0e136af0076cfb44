#pragma once

class QFrame;
class QLabel;
class QString;
class QWidget;

#include <string>

// The look the dialogs share: a small fixed tool window in the top-left corner of the screen,
// light grey, in the design font, and the frames, line, pictures and labels they carry. Each
// dialog places its controls with one table of twips.
namespace DialogLook {

void setUpDialogWindow(
    QWidget *dialog, const QString &caption, int clientWidthTwips, int clientHeightTwips);

// A frame without caption, drawn as a sunken box.
QFrame *makeFrame(QWidget *parent);
// The dark blue line along the frame's top edge, `lengthTwips` long.
void addTopLine(QFrame *frame, int lengthTwips);
QLabel *makePicture(QWidget *parent, const std::string &name);
QLabel *makeLabel(QWidget *parent, const QString &text);
// The black-on-white boxes of the alarm fields.
void setBoxColours(QWidget *box);
// The dark blue background of a control.
void setDarkBlueBackground(QWidget *widget);

} // namespace DialogLook
