/*
 * Shows a box without a parent and returns once the user closes it.
 */
#include "QtMessageBox.h"

#include <QMessageBox>

void QtMessageBox::showCritical(const std::string &text, const std::string &title)
{
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title),
        QString::fromStdString(text), QMessageBox::Ok);
    box.exec();
}
