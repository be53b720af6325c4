/*
 * Shows a modal warning whose title and each line of the message have their control characters
 * escaped, in a box set to plain text so any markup shows as typed.
 */
#include "window/files/plain_message.h"

#include <QMessageBox>
#include <QStringList>

#include "language/escaped_text.h"

namespace trevanos {

void showPlainWarning(QWidget* parent, const QString& title, const QString& message)
{
    QStringList lines = message.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = escapedControls(line);
    QMessageBox box(QMessageBox::Warning, escapedControls(title), lines.join(QLatin1Char('\n')), QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace trevanos
